#pragma once

#include "core/nav/Screen.h"

#include <QString>
#include <QStringList>
#include <any>
#include <functional>
#include <type_traits>
#include <typeinfo>

class QWidget;

namespace core {

namespace detail {
// The argument type of a screen factory: `const Args &` of its one parameter, or none.
template <typename Call>
struct FactoryArgs;
template <typename C, typename R, typename A>
struct FactoryArgs<R (C::*)(const A &) const>
{
    using type = A;
    static constexpr bool takesArgs = true;
};
template <typename C, typename R>
struct FactoryArgs<R (C::*)() const>
{
    using type = void;
    static constexpr bool takesArgs = false;
};
} // namespace detail

// The screens the areas open, by their contracts (core::Screen, declared in src/screens). The
// composition root registers the real factories; a name without one builds a placeholder page
// titled `title`, so a menu entry is never dead.
//
// A screen that takes arguments takes them as one struct, declared with its contract so that
// every area that opens it can name it. The contract fixes the type on both sides: a factory
// whose parameter is another type, or an opening with arguments of another type, does not
// compile:
//   ScreenRegistry::add(screens::ThingPicker, [](const screens::ThingPickerArgs &a) -> QWidget * { ... });
//   ScreenRegistry::add(screens::ThingListing, []() -> QWidget * { ... });
//   core::ScreenRegistry::build(screens::ThingPicker, "Things", screens::ThingPickerArgs{ownerId, kind})
//   core::ScreenRegistry::build(screens::ThingListing, "Things")
// Built without arguments, a screen that takes them gets the struct's defaults. Built by a name
// read at run time with arguments of another type (or with any arguments when it takes none) it
// builds the placeholder page and warns, as an unknown name does not.
class ScreenRegistry
{
public:
    template <typename Factory>
    static void add(const QString &className, Factory factory)
    {
        using Traits = detail::FactoryArgs<decltype(&Factory::operator())>;
        if constexpr (Traits::takesArgs) {
            using Args = typename Traits::type;
            addFactory(className, typeid(Args), [factory = std::move(factory)](const std::any &args) -> QWidget * {
                if (!args.has_value())
                    return factory(Args{});
                return factory(*std::any_cast<Args>(&args));
            });
        } else {
            addFactory(className, typeid(void),
                       [factory = std::move(factory)](const std::any &) -> QWidget * { return factory(); });
        }
    }
    template <typename Args, typename Factory>
    static void add(Screen<Args> screen, Factory factory)
    {
        using Traits = detail::FactoryArgs<decltype(&Factory::operator())>;
        static_assert(std::is_same_v<typename Traits::type, Args>,
                      "the factory takes the arguments of the screen's contract");
        add(screen.className(), std::move(factory));
    }
    // Every name with a factory, sorted (the screen index is checked against it).
    static QStringList names();
    // Never null.
    static QWidget *build(const QString &className, const QString &title) { return buildAny(className, title, {}); }
    template <typename Args>
    static QWidget *build(const QString &className, const QString &title, const Args &args)
    {
        return buildAny(className, title, std::any(args));
    }
    template <typename Args>
    static QWidget *build(Screen<Args> screen, const QString &title)
    {
        return buildAny(screen.className(), title, {});
    }
    template <typename Args>
    requires(!std::is_void_v<Args>) static QWidget *build(Screen<Args> screen, const QString &title,
                                                          const std::type_identity_t<Args> &args)
    {
        return buildAny(screen.className(), title, std::any(args));
    }
    // `args` empty: the screen's defaults.
    static QWidget *buildAny(const QString &className, const QString &title, const std::any &args);

private:
    using AnyFactory = std::function<QWidget *(const std::any &args)>;
    static void addFactory(const QString &className, const std::type_info &args, AnyFactory factory);
};

} // namespace core
