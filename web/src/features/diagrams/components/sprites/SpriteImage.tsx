// One placed sprite as an image in the shape's frame (canvas units are centimetres), turned
// about a point of that frame when its turn has an angle.
import type { Turn } from "../../model/spriteBounds";
import type { PlacedAsset } from "../../model/spriteMounts";

export function SpriteImage({ asset, alt, turn }: { asset: PlacedAsset; alt: string; turn?: Turn }) {
  const turned = turn && turn.deg !== 0;
  return (
    <img
      src={asset.src}
      alt={alt}
      draggable={false}
      style={{
        position: "absolute",
        left: asset.leftCm,
        top: asset.topCm,
        width: asset.widthCm,
        height: asset.heightCm,
        maxWidth: "none",
        maxHeight: "none",
        pointerEvents: "none",
        userSelect: "none",
        ...(turned
          ? { transform: `rotate(${turn.deg}deg)`, transformOrigin: `${turn.about.x - asset.leftCm}px ${turn.about.y - asset.topCm}px` }
          : {}),
      }}
    />
  );
}
