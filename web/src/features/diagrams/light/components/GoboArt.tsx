// The small picture of a gobo on its tile: the leaf card, the blind slats or the window frame
// repeated; a crossed square for none.
import { DgIcon } from "../../components/DgIcon";
import { foliageGoboArt, GOBO_ART } from "../model/goboArt";
import { goboTile } from "../model/goboTile";
import type { GoboKey } from "../model/lightFixtures";

// Shown behind when the picture cannot be drawn here.
const PLAIN = "rgba(236, 232, 228, 0.12)";
const TILE_PX = 44;

function picture(kind: Exclude<GoboKey, "none">): { image: string | null; size: string } {
  if (kind === "foliage") return { image: foliageGoboArt(), size: `${GOBO_ART.width}px ${GOBO_ART.height}px` };
  return { image: goboTile(kind), size: `${TILE_PX}px ${TILE_PX}px` };
}

export function GoboArt({ kind }: { kind: GoboKey }) {
  const frame = { width: GOBO_ART.width, height: GOBO_ART.height, borderRadius: 6, flex: "none" } as const;
  if (kind === "none") {
    return (
      <span data-dg-gobo-art={kind} style={{ ...frame, display: "inline-flex", alignItems: "center", justifyContent: "center" }}>
        <DgIcon name="square-off" size={28} style={{ opacity: 0.6 }} />
      </span>
    );
  }
  const { image, size } = picture(kind);
  return (
    <span
      data-dg-gobo-art={kind}
      style={{
        ...frame,
        display: "inline-block",
        backgroundColor: image ? undefined : PLAIN,
        backgroundImage: image ? `url(${image})` : undefined,
        backgroundSize: size,
        backgroundPosition: "center",
        backgroundRepeat: "repeat",
      }}
    />
  );
}
