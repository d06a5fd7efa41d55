// Placeholder until the first page lands; a static library needs one source.
