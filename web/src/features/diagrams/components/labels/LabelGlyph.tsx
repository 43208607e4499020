// The warning triangle every label and label control shows in its tone's glyph colour.
import TriangleAlert from "lucide-react/icons/triangle-alert";

import { LABEL_TONES } from "../../model/labelLayout";
import type { LabelTone } from "../../model/records";

export function LabelGlyph({ tone, size }: { tone: LabelTone; size: number }) {
  return <TriangleAlert data-dg-icon="alert-triangle" aria-hidden size={size} color={LABEL_TONES[tone].glyph} style={{ flexShrink: 0 }} />;
}
