// One colour token as a filled block with its label and, unless hidden, its property name.
import { LAB_MONO, MICRO_LABEL } from "./labStyles";

export function Swatch({
  property,
  label,
  height = 60,
  showName = true,
}: {
  property: string;
  label: string;
  height?: number;
  showName?: boolean;
}) {
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 4, minWidth: 0 }}>
      <div
        title={property}
        style={{ height, background: `var(${property})`, borderRadius: "var(--radius-sm)", border: "1px solid var(--border-sub)" }}
      />
      <span style={MICRO_LABEL}>{label}</span>
      {showName ? (
        <span style={{ fontSize: 10, color: "var(--text-sec)", fontFamily: LAB_MONO, wordBreak: "break-all" }}>{property}</span>
      ) : null}
    </div>
  );
}
