// The column every wizard step lays its parts in: the frame's content width, one gap between parts.
import type { CSSProperties } from "react";

import { ONBOARDING_CONTENT_WIDTH } from "../../../shell";

export function stepColumn(gap: number): CSSProperties {
  return { width: ONBOARDING_CONTENT_WIDTH, display: "flex", flexDirection: "column", gap };
}
