// The tiles' pictures: a scenery kind's art fitted into the art box, or a label tone's pill.
import { LABEL_TONES } from "../../model/labelLayout";
import type { LabelTone } from "../../model/records";
import { sceneryEntry } from "../../model/scenery";
import type { SceneryKind } from "../../model/sceneryKinds";
import { tileArtScale } from "../../model/addItems";
import { LabelGlyph } from "../labels/LabelGlyph";
import { PANEL_COLOURS, POPOVER_PANEL } from "../popoverPanel";
import { SceneryArt } from "../scenery/SceneryArt";

export function SceneryTileArt({ kind }: { kind: SceneryKind }) {
  const { widthCm, heightCm } = sceneryEntry(kind);
  const scale = tileArtScale(widthCm, heightCm);
  return <SceneryArt kind={kind} w={widthCm * scale} h={heightCm * scale} />;
}

export function LabelTilePill({ tone }: { tone: LabelTone }) {
  return (
    <span
      style={{
        height: 30,
        padding: "0 7px",
        borderRadius: 11,
        background: POPOVER_PANEL.background,
        border: `1px solid ${PANEL_COLOURS.ring}`,
        boxShadow: "0 6px 16px rgba(0,0,0,0.4)",
        display: "inline-flex",
        alignItems: "center",
        gap: 4,
        fontWeight: 600,
        fontSize: 13,
        color: LABEL_TONES[tone].text,
      }}
    >
      <LabelGlyph tone={tone} size={16} />
      Label
    </span>
  );
}
