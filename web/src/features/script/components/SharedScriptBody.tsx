// The frozen screenplay as a reader sees it on the public page: one monospaced column, every
// element laid out by its kind, every text shown as text.
import type { CSSProperties } from "react";

import type { SharedScriptBlock } from "../model/sharedScriptBlocks";
import type { ScriptBlockType } from "../model/parseFountain";

const BLOCK_STYLES: Readonly<Record<ScriptBlockType, CSSProperties>> = {
  "scene-heading": {
    fontWeight: 700,
    textTransform: "uppercase",
    marginTop: 24,
    display: "flex",
    justifyContent: "space-between",
    gap: 16,
  },
  action: { marginTop: 12 },
  character: { textTransform: "uppercase", textAlign: "center", marginTop: 16 },
  dialogue: { maxWidth: 280, margin: "0 auto", textAlign: "center" },
  parenthetical: { maxWidth: 240, margin: "0 auto", textAlign: "center", fontStyle: "italic", color: "var(--text-ter)" },
  transition: { textAlign: "right", textTransform: "uppercase", marginTop: 16 },
};

export function SharedScriptBody({ blocks }: { blocks: readonly SharedScriptBlock[] }) {
  return (
    <div
      data-testid="shared-script-body"
      style={{ fontFamily: "'Courier Prime', 'Courier New', ui-monospace, monospace", fontSize: 14, lineHeight: 1.5 }}
    >
      {blocks.map((block) => (
        <div
          key={block.key}
          data-block-type={block.type}
          style={{ ...BLOCK_STYLES[block.type], whiteSpace: "pre-wrap", minHeight: "1.5em" }}
        >
          {block.sceneNumber === null ? (
            block.text
          ) : (
            <>
              <span>{block.text}</span>
              <span data-testid="shared-scene-number">{block.sceneNumber}</span>
            </>
          )}
        </div>
      ))}
    </div>
  );
}
