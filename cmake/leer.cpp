// Keeps a library target without units of its own buildable.
