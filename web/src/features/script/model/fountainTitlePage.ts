// The title page a Fountain file opens with ("Title:", "Author:", "Contact:" ... before the
// first blank line), read into the screenplay's own title page, and the script text after it.
// The first title line is the title and the others its subtitle; contact details go bottom left,
// the draft's date, revision, copyright and notes bottom right. "Credit" is the page's own
// "Written by" line.
import { fountainTokens } from "./fountainReader";
import { decodeEntities, parseInlineMarkup } from "./inlineMarkup";
import { DEFAULT_TITLE_PAGE, type TitlePage } from "./titlePage";

export interface SplitFountain {
  /** The file's title page, or null when it has none. */
  titlePage: TitlePage | null;
  /** The script text after the title page. */
  body: string;
}

const FIRST_BLANK_LINE = /\n[^\S\n]*\n/;
const RIGHT_CONTACT_KEYS = ["draft_date", "draftdate", "date", "revision", "revisions", "copyright", "notes"];

function plainLines(text: string | undefined): string[] {
  return (text ?? "")
    .split("\n")
    .map((line) =>
      parseInlineMarkup(decodeEntities(line))
        .map((run) => run.text)
        .join("")
        .trim(),
    )
    .filter(Boolean);
}

export function splitFountainTitlePage(text: string): SplitFountain {
  const source = text.replace(/\r\n?/g, "\n");
  const fields = new Map<string, string[]>();
  for (const token of fountainTokens(source) ?? []) {
    if (token.is_title) fields.set(token.type, [...(fields.get(token.type) ?? []), ...plainLines(token.text)]);
  }
  if (!fields.size) return { titlePage: null, body: text };
  const blank = FIRST_BLANK_LINE.exec(source);
  const body = blank ? source.slice(blank.index + blank[0].length) : "";
  const [title = "", ...subtitle] = fields.get("title") ?? [];
  const authors = [...(fields.get("author") ?? []), ...(fields.get("authors") ?? [])];
  const titlePage: TitlePage = {
    ...DEFAULT_TITLE_PAGE,
    title,
    subtitle: subtitle.join(" "),
    authors: authors.length ? authors : [""],
    basedOn: (fields.get("source") ?? []).join(" "),
    leftContact: (fields.get("contact") ?? []).join("\n"),
    rightContact: RIGHT_CONTACT_KEYS.flatMap((key) => fields.get(key) ?? []).join("\n"),
  };
  return { titlePage, body };
}
