// Sprites placed together in centimetres, drawn small enough for a picker tile, as one image.
import { SpriteImage } from "../../components/sprites/SpriteImage";
import { DgIcon } from "../../components/DgIcon";
import { assemblyBounds, type Turn } from "../../model/spriteBounds";
import type { PlacedAsset } from "../../model/spriteMounts";

const BOX = { width: 80, height: 63 } as const;

export interface ThumbnailPart {
  asset: PlacedAsset;
  turn?: Turn;
}

export function SpriteThumbnail({ assets, label }: { assets: readonly ThumbnailPart[]; label: string }) {
  const bounds = assemblyBounds(assets);
  const scale = Math.min(BOX.width / bounds.width, BOX.height / bounds.height);
  return (
    <span
      role="img"
      aria-label={label}
      style={{ position: "relative", display: "inline-block", width: bounds.width * scale, height: bounds.height * scale }}
    >
      <span
        style={{
          position: "absolute",
          left: 0,
          top: 0,
          transform: `scale(${scale}) translate(${-bounds.x}px, ${-bounds.y}px)`,
          transformOrigin: "0 0",
        }}
      >
        {assets.map((part, index) => (
          <SpriteImage key={index} asset={part.asset} turn={part.turn} alt="" />
        ))}
      </span>
    </span>
  );
}

// The tile of a "none" choice.
export function NoneThumbnail({ label }: { label: string }) {
  return (
    <span role="img" aria-label={label} style={{ display: "inline-flex", opacity: 0.6 }}>
      <DgIcon name="square-off" size={44} />
    </span>
  );
}
