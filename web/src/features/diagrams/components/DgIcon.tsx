// The diagram's monochrome icon set. Each artwork is used as a mask over the current text
// colour, so one file serves every theme and state.
import type { CSSProperties } from "react";

import { DG_ICON_ARTWORK, type DgIconName } from "./dgIconArtwork";

export interface DgIconProps {
  name: DgIconName;
  size?: number;
  style?: CSSProperties;
  /** Degrees, clockwise. */
  rotate?: number;
}

export function DgIcon({ name, size = 24, style, rotate }: DgIconProps) {
  const mask = `url("${DG_ICON_ARTWORK[name]}")`;
  return (
    <span
      aria-hidden="true"
      data-dg-icon={name}
      style={{
        display: "inline-block",
        width: size,
        height: size,
        flexShrink: 0,
        backgroundColor: "currentColor",
        maskImage: mask,
        maskPosition: "center",
        maskSize: "contain",
        maskRepeat: "no-repeat",
        ...(rotate === undefined ? null : { transform: `rotate(${rotate}deg)` }),
        ...style,
      }}
    />
  );
}
