// The audit's shot cards: a composition preview of the Card primitive with the sample shots.
import type { CSSProperties } from "react";

import { Icon } from "@/components/icons/Icon";
import { Card, useCardContext } from "@/components/primitives/Card";
import { ImageLightbox } from "@/components/primitives/ImageLightbox";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { SAMPLE_PHOTO, SAMPLE_SHOTS, type AuditShot } from "../../../model/auditSamples";

const PILL: CSSProperties = {
  height: 24,
  padding: "4px 10px",
  borderRadius: "var(--radius-pill)",
  background: "color-mix(in srgb, var(--color-neutral-pure-black) 50%, transparent)",
  backdropFilter: "blur(8px) saturate(140%)",
  color: "#fff",
  fontSize: 11,
  fontWeight: 500,
  display: "inline-flex",
  alignItems: "center",
  gap: 6,
};

const CHIP: CSSProperties = {
  display: "inline-flex",
  alignItems: "center",
  gap: 4,
  padding: "2px 8px",
  borderRadius: "var(--radius-pill)",
  background: "var(--bg-hover)",
  color: "var(--text-pri)",
  border: "1px solid var(--border-sub)",
  fontSize: 12,
};

function ShotFact({ icon, text }: { icon: string; text: string }) {
  return (
    <LabeledTooltip label={text} side="top">
      <span style={{ display: "flex", alignItems: "center", gap: 6, minWidth: 0, fontSize: 12, color: "var(--text-sec)" }}>
        <Icon name={icon} size="sm" />
        <span className="truncate">{text}</span>
      </span>
    </LabeledTooltip>
  );
}

function Description({ text }: { text: string }) {
  const { isExpanded } = useCardContext();
  return (
    <div
      style={{
        borderLeft: "2px solid var(--accent)",
        paddingLeft: 10,
        fontSize: 13,
        lineHeight: 1.5,
        maxHeight: isExpanded ? 400 : 22,
        overflow: "hidden",
        transition: "max-height 280ms ease-out, mask-image 280ms",
        maskImage: isExpanded ? "none" : "linear-gradient(to bottom, black 60%, transparent)",
      }}
    >
      {text}
    </div>
  );
}

function ShotCard({ shot }: { shot: AuditShot }) {
  return (
    <Card expandable hoverable defaultExpanded={shot.open} style={{ width: 320 }}>
      <Card.Thumb>
        <ImageLightbox src={SAMPLE_PHOTO} alt={`Shot ${shot.id}`} />
        <div style={{ position: "absolute", left: 8, right: 8, bottom: 8, display: "flex", justifyContent: "space-between" }}>
          <span style={PILL}>{shot.scene}</span>
          <span style={PILL}>
            <span style={{ width: 6, height: 6, borderRadius: 3, background: `var(--color-scene-${shot.time}-9)` }} />
            {shot.time.charAt(0).toUpperCase() + shot.time.slice(1)}
          </span>
        </div>
      </Card.Thumb>
      <Card.Body style={{ display: "flex", flexDirection: "column", gap: 12 }}>
        <div style={{ display: "flex", justifyContent: "space-between", alignItems: "baseline" }}>
          <span style={{ fontSize: 16, fontWeight: 600, fontVariantNumeric: "tabular-nums" }}>{shot.id}</span>
          <span style={{ fontSize: 12, fontWeight: 500, textTransform: "uppercase", color: "var(--text-sec)" }}>{shot.type}</span>
        </div>
        <div style={{ display: "grid", gridTemplateColumns: "1fr 1fr", gap: "8px 16px" }}>
          <ShotFact icon="video" text={shot.camera} />
          <ShotFact icon="aperture" text={shot.lens} />
          <ShotFact icon="move" text={shot.movement} />
          <ShotFact icon="triangle" text={shot.angle} />
        </div>
        <Description text={shot.description} />
      </Card.Body>
      <Card.Expandable>
        <div style={{ display: "flex", flexDirection: "column", gap: 8, padding: "0 16px 16px" }}>
          <span
            style={{ display: "flex", alignItems: "center", gap: 4, fontSize: 11, textTransform: "uppercase", color: "var(--text-ter)" }}
          >
            <Icon name="file-text" size="xs" /> Notes
          </span>
          <span style={{ fontSize: 13, color: "var(--text-sec)" }}>{shot.notes}</span>
          <div style={{ display: "flex", gap: 6, flexWrap: "wrap" }}>
            {shot.sound ? (
              <span style={CHIP}>
                <Icon name="volume-2" size="xs" /> Sound
              </span>
            ) : null}
            {shot.vfx ? (
              <span style={CHIP}>
                <Icon name="sparkles" size="xs" /> VFX
              </span>
            ) : null}
            <span style={CHIP}>
              <Icon name="clock" size="xs" /> Est: {shot.estimate}
            </span>
          </div>
          <span style={{ fontSize: 11, textTransform: "uppercase", color: "var(--text-ter)" }}>Custom</span>
          {shot.custom.map(([label, value]) => (
            <div key={label}>
              <span style={{ fontSize: 12, color: "var(--text-ter)" }}>{label}: </span>
              <span style={{ fontSize: 13 }}>{value}</span>
            </div>
          ))}
        </div>
      </Card.Expandable>
    </Card>
  );
}

export function ShotCardSamples() {
  return (
    <div style={{ display: "grid", gridTemplateColumns: "repeat(auto-fit, minmax(320px, 1fr))", gap: 16 }}>
      {SAMPLE_SHOTS.map((shot) => (
        <ShotCard key={shot.id} shot={shot} />
      ))}
    </div>
  );
}
