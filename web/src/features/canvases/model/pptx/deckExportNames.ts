// The names of a deck's exported files, from the document's title.

/** The title trimmed (or "slides"), every run of other characters than letters, digits, - and _ as one _. */
export const exportBaseName = (title: string) => (title.trim() || "slides").replace(/[^\p{L}\p{N}_-]+/gu, "_");

export const exportedNotice = (slides: number) => `Exported ${slides} ${slides === 1 ? "slide" : "slides"}.`;
