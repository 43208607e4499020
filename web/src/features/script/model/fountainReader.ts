// Fountain text into the screenplay document, through the Fountain tokenizer. The title page is
// kept apart from the script, so its tokens are skipped.
import { Fountain, rules, type Token } from "fountain-js";

import { splitCharacterExtension } from "./characterExtension";
import { decodeEntities, parseInlineMarkup } from "./inlineMarkup";
import { parseFountain, type ScriptBlockType } from "./parseFountain";
import { splitSceneNumber } from "./sceneHeading";
import {
  emptyScreenplay,
  textElement,
  textRun,
  type ScreenplayDocument,
  type ScreenplayNode,
  type TextElementType,
} from "./screenplayDocument";

const FOUNTAIN_NUMBER_END = /#[A-Za-z0-9_.-]+#$/;

// "12A. INT. HOUSE" becomes "INT. HOUSE #12A#", the form in which Fountain carries a scene number.
export function moveLeadingSceneNumbers(text: string): string {
  return text
    .split("\n")
    .map((line) => {
      const { sceneNumber, text: heading } = splitSceneNumber(line);
      if (!sceneNumber) return line;
      const indent = /^\s*/.exec(line)?.[0] ?? "";
      return FOUNTAIN_NUMBER_END.test(heading) ? `${indent}${heading}` : `${indent}${heading} #${sceneNumber}#`;
    })
    .join("\n");
}

const LYRIC_LINE = /^\s*~(?! )./;
const isBlank = (line: string | undefined) => line === undefined || (line !== "  " && !line.trim());

// The tokenizer fails on a speech whose first line is a lyric ("MCCABE" over "~Happy birthday"):
// the lyric lines under a cue are read as the plain speech lines they become anyway.
export function unmarkLyricsUnderCues(text: string): string {
  const lines = text.split("\n");
  for (let i = 1; i < lines.length; i += 1) {
    const cue = lines[i - 1] ?? "";
    if (!LYRIC_LINE.test(lines[i] ?? "") || isBlank(cue) || !isBlank(i > 1 ? lines[i - 2] : undefined)) continue;
    if (!rules.dialogue.test(`${cue}\n${lines[i]}`)) continue;
    for (let j = i; j < lines.length && LYRIC_LINE.test(lines[j] ?? ""); j += 1) lines[j] = (lines[j] ?? "").replace("~", "");
  }
  return lines.join("\n");
}

/** The tokens of the text, or null when the tokenizer fails on it. */
export function fountainTokens(text: string): Token[] | null {
  try {
    return new Fountain().parse(unmarkLyricsUnderCues(moveLeadingSceneNumbers(text.replace(/\r\n?/g, "\n"))), true).tokens;
  } catch (error) {
    console.warn("[fountain] tokenizer failed; reading the text with the plain-text classifier", error);
    return null;
  }
}

function runs(text: string | undefined) {
  return parseInlineMarkup(decodeEntities(text ?? ""));
}

function nodeOf(token: Token): ScreenplayNode | null {
  switch (token.type) {
    case "scene_heading":
      return textElement("sceneHeading", runs(token.text), { sceneNumber: token.scene_number || null });
    case "action":
    case "dialogue":
    case "centered":
    case "synopsis":
      return textElement(token.type, runs(token.text));
    case "lyrics":
      return textElement("dialogue", runs(token.text));
    case "character": {
      const { name, extension } = splitCharacterExtension(decodeEntities(token.text ?? ""));
      return textElement("character", [textRun(name)], { extension });
    }
    case "parenthetical": {
      const text = (token.text ?? "").trim();
      const inner = text.startsWith("(") && text.endsWith(")") ? text.slice(1, -1) : text;
      return textElement("parenthetical", runs(inner));
    }
    case "transition":
      return textElement("transition", runs((token.text ?? "").replace(/^>\s*/, "")));
    case "section":
      return textElement("section", runs(token.text), { level: token.depth ?? 1 });
    case "note":
      return textElement("note", runs(token.text), { color: "yellow", authorId: null });
    case "page_break":
      return { type: "pageBreak" };
    default:
      return null;
  }
}

interface DualGroup {
  columns: [ScreenplayNode[], ScreenplayNode[]];
  current: 0 | 1;
  begun: number;
}

const PLAIN_NODE_TYPES = {
  "scene-heading": "sceneHeading",
  action: "action",
  character: "character",
  dialogue: "dialogue",
  parenthetical: "parenthetical",
  transition: "transition",
} as const satisfies Record<ScriptBlockType, TextElementType>;

// A text the tokenizer cannot read still opens: its plain-text elements, with their markup.
function plainScreenplay(text: string): ScreenplayDocument {
  const content = parseFountain(text).map((block) => {
    if (block.type === "character") {
      const { name, extension } = splitCharacterExtension(block.content);
      return textElement("character", [textRun(name)], { extension });
    }
    const inner = block.type === "parenthetical" ? block.content.replace(/^\(|\)$/g, "") : block.content;
    return textElement(PLAIN_NODE_TYPES[block.type], runs(inner), block.type === "scene-heading" ? { sceneNumber: null } : undefined);
  });
  return content.length ? { type: "doc", content } : emptyScreenplay();
}

export function fountainToScreenplay(text: string): ScreenplayDocument {
  if (!text.trim()) return emptyScreenplay();
  const tokens = fountainTokens(text);
  if (!tokens) return plainScreenplay(text);
  const content: ScreenplayNode[] = [];
  let group: DualGroup | null = null;
  for (const token of tokens) {
    if (token.is_title) continue;
    if (token.type === "dual_dialogue_begin") {
      group = { columns: [[], []], current: 0, begun: 0 };
      continue;
    }
    if (token.type === "dialogue_begin" && group) {
      group.begun += 1;
      if (group.begun === 2) group.current = 1;
      continue;
    }
    if (token.type === "dual_dialogue_end" && group) {
      content.push({
        type: "dualDialogue",
        content: group.columns.map((column) => ({ type: "dualDialogueColumn", content: column })),
      });
      group = null;
      continue;
    }
    const node = nodeOf(token);
    if (node) (group ? group.columns[group.current] : content).push(node);
  }
  return content.length ? { type: "doc", content } : emptyScreenplay();
}
