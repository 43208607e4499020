// The warning triangle every label and label control shows in its tone's glyph colour.
import { LABEL_TONES } from "../../model/labelLayout";
import type { LabelTone } from "../../model/records";
import { DgIcon } from "../DgIcon";

export function LabelGlyph({ tone, size }: { tone: LabelTone; size: number }) {
  return <DgIcon name="alert-triangle" size={size} style={{ color: LABEL_TONES[tone].glyph }} />;
}
