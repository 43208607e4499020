// Fountain's inline emphasis and inline notes, read into text runs and written back.
import { hasMark, textRun, type MarkType, type TextRun } from "./screenplayDocument";

const ENTITIES: Record<string, string> = { "&amp;": "&", "&lt;": "<", "&gt;": ">", "&quot;": '"', "&#39;": "'", "&nbsp;": " " };

export function decodeEntities(text: string): string {
  return text.replace(/&(?:amp|lt|gt|quot|#39|nbsp);/g, (entity) => ENTITIES[entity] ?? entity);
}

export function parseInlineMarkup(text: string): TextRun[] {
  const runs: TextRun[] = [];
  let bold = false;
  let italic = false;
  let underline = false;
  let current = "";
  let currentMarks: MarkType[] = [];
  const marksNow = (): MarkType[] =>
    [bold && "bold", italic && "italic", underline && "underline"].filter((mark): mark is MarkType => Boolean(mark));
  const flush = () => {
    if (current) runs.push(textRun(current, currentMarks));
    current = "";
  };
  let i = 0;
  while (i < text.length) {
    if (text.startsWith("[[", i)) {
      const end = text.indexOf("]]", i + 2);
      if (end >= 0) {
        flush();
        runs.push(textRun(text.slice(i + 2, end), ["inlineNote"]));
        i = end + 2;
        continue;
      }
    }
    const marker = text.startsWith("***", i)
      ? "***"
      : text.startsWith("**", i)
        ? "**"
        : text[i] === "*" || text[i] === "_"
          ? text[i]
          : null;
    if (marker) {
      flush();
      if (marker === "***") {
        const both: boolean = bold && italic;
        bold = !both;
        italic = !both;
      } else if (marker === "**") bold = !bold;
      else if (marker === "*") italic = !italic;
      else underline = !underline;
      i += marker.length;
      continue;
    }
    if (!current) currentMarks = marksNow();
    current += text[i];
    i += 1;
  }
  flush();
  return runs.filter((run) => run.text !== "");
}

export function writeInlineMarkup(runs: TextRun[]): string {
  return runs
    .map((run) => {
      if (hasMark(run, "inlineNote")) return `[[${run.text}]]`;
      const bold = hasMark(run, "bold");
      const italic = hasMark(run, "italic");
      const emphasis = bold && italic ? "***" : bold ? "**" : italic ? "*" : "";
      const underline = hasMark(run, "underline") ? "_" : "";
      return `${underline}${emphasis}${run.text}${emphasis}${underline}`;
    })
    .join("");
}
