// The label's text look, shared by the drawn text and the text area that edits it.
import type { CSSProperties } from "react";

import { LABEL_METRICS, LABEL_TONES } from "../../model/labelLayout";
import type { LabelTone } from "../../model/records";

export const labelTextStyle = (tone: LabelTone): CSSProperties => ({
  font: LABEL_METRICS.font,
  letterSpacing: LABEL_METRICS.letterSpacing,
  lineHeight: `${LABEL_METRICS.lineHeight}px`,
  color: LABEL_TONES[tone].text,
});
