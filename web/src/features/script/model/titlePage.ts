// The screenplay's title page, stored apart from the script and printed with exports when it has
// something to print (an image alone does not count).
export interface TitlePage {
  title: string;
  subtitle: string;
  authors: string[];
  basedOn: string;
  leftContact: string;
  rightContact: string;
  image: string;
}

// Older records kept a single writer in author.
type StoredTitlePage = Partial<TitlePage> & { author?: string };

export const DEFAULT_TITLE_PAGE: TitlePage = {
  title: "",
  subtitle: "",
  authors: [""],
  basedOn: "",
  leftContact: "",
  rightContact: "",
  image: "",
};

const TEXT_FIELDS = ["title", "subtitle", "basedOn", "leftContact", "rightContact", "image"] as const;

function stored(data: unknown): StoredTitlePage {
  return data && typeof data === "object" ? (data as StoredTitlePage) : {};
}

export function normalizeTitlePage(data: unknown): TitlePage {
  const source = stored(data);
  const page: TitlePage = { ...DEFAULT_TITLE_PAGE, authors: [...DEFAULT_TITLE_PAGE.authors] };
  for (const field of TEXT_FIELDS) {
    const value = source[field];
    if (typeof value === "string") page[field] = value;
  }
  const authors = Array.isArray(source.authors) ? source.authors.filter((author): author is string => typeof author === "string") : [];
  if (authors.length) page.authors = authors;
  else if (typeof source.author === "string") page.authors = [source.author];
  return page;
}

export function hasTitlePageContent(data: unknown): boolean {
  if (!data) return false;
  const source = stored(data);
  const filled = (value: unknown) => typeof value === "string" && value.trim() !== "";
  if ([source.title, source.subtitle, source.basedOn, source.leftContact, source.rightContact].some(filled)) return true;
  return (Array.isArray(source.authors) && source.authors.some(filled)) || filled(source.author);
}
