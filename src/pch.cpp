// Holds the precompiled Qt headers.
