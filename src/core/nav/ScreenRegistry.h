#pragma once

#include <QString>
#include <QStringList>
#include <any>
#include <functional>
#include <typeinfo>

class QWidget;

namespace core {

namespace detail {
// The argument type of a screen factory: `const Args &` of its one parameter, or none.
template<typename Call>
struct FactoryArgs;
template<typename C, typename R, typename A>
struct FactoryArgs<R (C::*)(const A &) const> {
    using type = A;
    static constexpr bool takesArgs = true;
};
template<typename C, typename R>
struct FactoryArgs<R (C::*)() const> {
    using type = void;
    static constexpr bool takesArgs = false;
};
} // namespace detail

// The screens one area opens that belong to an area it does not link (or that is not in the
// client yet), by their class name. The composition root registers the real factories; a name
// without one builds a placeholder page titled `title`, so a menu entry is never dead.
//
// A screen that takes arguments takes them as one struct, declared with the screen's reply
// models (`*Models.h`) so that every area that opens it can name it; the factory's parameter
// fixes the type:
//   ScreenRegistry::add("ThingPicker", [](const area::ThingPickerArgs &a) -> QWidget * { ... });
//   ScreenRegistry::add("ThingListing", []() -> QWidget * { ... });
//   core::ScreenRegistry::build("ThingPicker", "Things", area::ThingPickerArgs{ownerId, kind})
//   core::ScreenRegistry::build("ThingListing", "Things")
// Built without arguments, a screen that takes them gets the struct's defaults. Built with
// arguments of another type (or with any arguments when it takes none) it builds the
// placeholder page and warns, as an unknown name does not.
class ScreenRegistry
{
public:
    template<typename Factory>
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
    static bool has(const QString &className);
    // Every name with a factory, sorted (the screen index is checked against it).
    static QStringList names();
    // Never null.
    static QWidget *build(const QString &className, const QString &title) { return buildAny(className, title, {}); }
    template<typename Args>
    static QWidget *build(const QString &className, const QString &title, const Args &args)
    {
        return buildAny(className, title, std::any(args));
    }
    // `args` empty: the screen's defaults.
    static QWidget *buildAny(const QString &className, const QString &title, const std::any &args);

private:
    using AnyFactory = std::function<QWidget *(const std::any &args)>;
    static void addFactory(const QString &className, const std::type_info &args, AnyFactory factory);
};

} // namespace core
