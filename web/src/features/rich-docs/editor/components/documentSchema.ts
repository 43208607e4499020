// The blocks, inline content and styles a rich document is made of: the kit's standard set, the
// document's own blocks, the table formula and the dot-point style.
import { BlockNoteSchema, defaultBlockSpecs, defaultInlineContentSpecs, defaultStyleSpecs } from "@blocknote/core";

import { bulletedLinesStyle } from "./blocks/BulletedLinesStyle";
import { createCalloutBlock } from "./blocks/CalloutBlock";
import { createEmbedBlock } from "./blocks/EmbedBlock";
import { formulaInlineSpec } from "./blocks/FormulaInline";
import { createMathBlock } from "./blocks/MathBlock";
import { createReelmarkImageBlock } from "./blocks/ReelmarkImageBlock";

export const documentSchema = BlockNoteSchema.create({
  blockSpecs: {
    ...defaultBlockSpecs,
    callout: createCalloutBlock(),
    math: createMathBlock(),
    embed: createEmbedBlock(),
    "reelmark-image": createReelmarkImageBlock(),
  },
  inlineContentSpecs: { ...defaultInlineContentSpecs, tableFormula: formulaInlineSpec },
  styleSpecs: { ...defaultStyleSpecs, bulletedLines: bulletedLinesStyle },
});

export type DocumentEditor = typeof documentSchema.BlockNoteEditor;

export const DOCUMENT_TABLE_SETTINGS = {
  splitCells: true,
  cellBackgroundColor: false,
  cellTextColor: false,
  headers: false,
} as const;
