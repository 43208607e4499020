// A deck shape's paragraphs as the canvas kit's rich text: consecutive bullet paragraphs form one
// list, every other paragraph stands alone.
import type { RichTextNode } from "./deckModel";

export interface DeckRun {
  text: string;
  bold: boolean;
  italic: boolean;
}

export interface DeckParagraph {
  runs: DeckRun[];
  bullet: boolean;
}

function paragraphNode(paragraph: DeckParagraph): RichTextNode {
  const content = paragraph.runs
    .filter((run) => run.text !== "")
    .map((run): RichTextNode => {
      const marks = [...(run.bold ? [{ type: "bold" as const }] : []), ...(run.italic ? [{ type: "italic" as const }] : [])];
      return { type: "text", text: run.text, ...(marks.length > 0 ? { marks } : {}) };
    });
  return content.length > 0 ? { type: "paragraph", content } : { type: "paragraph" };
}

export function paragraphsToRichText(paragraphs: readonly DeckParagraph[]): RichTextNode {
  const content: RichTextNode[] = [];
  let list: RichTextNode | null = null;
  for (const paragraph of paragraphs) {
    if (!paragraph.bullet) {
      list = null;
      content.push(paragraphNode(paragraph));
      continue;
    }
    if (!list) {
      list = { type: "bulletList", content: [] };
      content.push(list);
    }
    list.content!.push({ type: "listItem", content: [paragraphNode(paragraph)] });
  }
  return { type: "doc", content };
}
