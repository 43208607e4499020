// The plain-text classifier: screenplay text (typed, pasted or extracted from a PDF) to a flat list
// of typed elements. A block's position in the list is its element index, which script links and
// the scene list count.
import { newBlockId } from "./blockId";
import { isPlainTextCue, lettersOf } from "./plainTextCue";
import { isSceneHeading, splitSceneNumber } from "./sceneHeading";

export type ScriptBlockType = "scene-heading" | "action" | "character" | "dialogue" | "parenthetical" | "transition";

export interface ScriptBlock {
  id: string;
  type: ScriptBlockType;
  content: string;
}

// A classified block with the line it was read from (before its scene numbers were taken off).
export interface ClassifiedBlock extends ScriptBlock {
  line: string;
}

const PAGE_NUMBER_LINE = /^(?:page\s+)?(?:\d+\.?|\d+\s*\/\s*\d+|\d+\s+of\s+\d+)$/i;
const PAGE_FURNITURE_LINE = /^(?:CONTINUED|\(\s*CONTINUED\s*\)|\(\s*MORE\s*\)|\(\s*CONT'?D\s*\))$/i;
const TRAILING_NUMBER = /([ \t]+)(\d+[A-Z]?\.?)$/;
const TRANSITION_END = /(?:TO:|FADE OUT\.|CUT TO BLACK\.)$/i;
const SPEECH_TYPES = new Set<ScriptBlockType>(["character", "dialogue", "parenthetical"]);
const BEFORE_CUE_TYPES = new Set<ScriptBlockType>(["action", "transition", "scene-heading"]);

// Lines ending in "+" continue on the next non-blank line.
function joinContinuations(lines: string[]): string[] {
  const joined: string[] = [];
  for (let i = 0; i < lines.length; i += 1) {
    let line = lines[i] ?? "";
    while (/\+\s*$/.test(line) && i + 1 < lines.length) {
      line = line.replace(/\s*\+\s*$/, "");
      const next = lines.findIndex((candidate, at) => at > i && candidate.trim() !== "");
      if (next < 0) {
        i = lines.length - 1;
        break;
      }
      line += (/[-–—]$/.test(line) ? "" : " ") + (lines[next] ?? "").trim();
      i = next;
    }
    joined.push(line);
  }
  return joined;
}

// A heading's scene number printed in the right margin. Only a number that repeats the leading one,
// or one set apart by a column gap as extracted page text has it, is taken for a scene number:
// "EXT. ROUTE 66" keeps its 66.
function withoutMarginNumber(heading: string, leadingNumber: string | null): string {
  const match = TRAILING_NUMBER.exec(heading);
  if (!match) return heading;
  const [, gap = "", number = ""] = match;
  const repeatsLeading = leadingNumber !== null && number.replace(/\.$/, "").toUpperCase() === leadingNumber.toUpperCase();
  if (!repeatsLeading && !/\t|\s{2}/.test(gap)) return heading;
  return heading.slice(0, match.index).trim();
}

function typeOf(line: string, previous: ScriptBlockType | null, blankBefore: boolean, headingSeen: boolean): ScriptBlockType {
  if (isSceneHeading(line)) return "scene-heading";
  if (line.startsWith(">") || TRANSITION_END.test(line)) return "transition";
  if (line.startsWith("(") && line.endsWith(")")) return previous && SPEECH_TYPES.has(previous) ? "parenthetical" : "action";
  if (headingSeen && isPlainTextCue(line) && (blankBefore || !previous || BEFORE_CUE_TYPES.has(previous))) return "character";
  if (previous && SPEECH_TYPES.has(previous)) return blankBefore ? "action" : "dialogue";
  return "action";
}

export function classifyScript(text: string): ClassifiedBlock[] {
  if (!text.trim()) return [];
  const blocks: ClassifiedBlock[] = [];
  let previous: ScriptBlockType | null = null;
  let blankBefore = true;
  let headingSeen = false;
  for (const raw of joinContinuations(text.replace(/\r\n/g, "\n").split("\n"))) {
    let line = raw.trim();
    if (!line || PAGE_NUMBER_LINE.test(line) || PAGE_FURNITURE_LINE.test(line)) {
      blankBefore = true;
      continue;
    }
    line = line.replace(/\s*\+$/, "").trim();
    if (!line) {
      blankBefore = true;
      continue;
    }
    const split = splitSceneNumber(line);
    let content = split.text;
    if (isSceneHeading(content)) content = withoutMarginNumber(content, split.sceneNumber);
    const type = typeOf(content, previous, blankBefore, headingSeen);
    if (type === "scene-heading") headingSeen = true;
    blocks.push({ id: newBlockId(), type, content, line });
    previous = type;
    blankBefore = false;
  }
  // A cue typed straight under a speech reads as more dialogue; the line after it tells it apart.
  blocks.forEach((block, i) => {
    const next = blocks[i + 1];
    if (!next || block.type !== "dialogue" || next.type !== "dialogue" || !isPlainTextCue(block.content)) return;
    const letters = lettersOf(next.content);
    if (letters.length < 2 || letters !== letters.toUpperCase()) block.type = "character";
  });
  return blocks;
}

export function parseFountain(text: string): ScriptBlock[] {
  return classifyScript(text).map(({ id, type, content }) => ({ id, type, content }));
}
