// A heading of the sidebar's sections; in a collapsed sidebar a thin line keeps its place.
export function SectionHeading({ title, collapsed = false }: { title: string; collapsed?: boolean }) {
  return collapsed ? (
    <div aria-hidden style={{ height: 1, background: "var(--border-sub)", margin: "20px 12px 4px" }} />
  ) : (
    <h2
      style={{
        fontSize: 11,
        fontWeight: 500,
        textTransform: "uppercase",
        letterSpacing: "0.042em",
        color: "var(--text-ter)",
        margin: "16px 8px 4px",
      }}
    >
      {title}
    </h2>
  );
}
