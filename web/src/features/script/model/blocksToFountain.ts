// Parsed blocks back into Fountain text, as the editor reads it after an import.
import type { ScriptBlock } from "./parseFountain";

const SPACED_TYPES = new Set(["scene-heading", "character", "transition", "action"]);

function transitionLine(content: string): string {
  const text = content.toUpperCase();
  const trimmed = text.trim();
  if (trimmed.endsWith(":") || trimmed.startsWith(">")) return text;
  // A transition that ends in a full stop ("FADE OUT.") is only one in Fountain when forced.
  if (trimmed.endsWith(".")) return `> ${trimmed}`;
  return `${text}:`;
}

function blockLine(block: ScriptBlock): string {
  switch (block.type) {
    case "scene-heading":
    case "character":
      return block.content.toUpperCase();
    case "transition":
      return transitionLine(block.content);
    case "parenthetical": {
      const text = block.content.trim();
      return text.startsWith("(") ? text : `(${text.replace(/^\(/, "").replace(/\)$/, "")})`;
    }
    default:
      return block.content;
  }
}

export function blocksToFountain(blocks: ScriptBlock[]): string {
  const lines: string[] = [];
  blocks.forEach((block, i) => {
    const previous = blocks[i - 1];
    if (SPACED_TYPES.has(block.type) && lines.length && previous?.type !== "character" && previous?.type !== "parenthetical") {
      lines.push("");
    }
    lines.push(blockLine(block));
  });
  return lines.join("\n");
}
