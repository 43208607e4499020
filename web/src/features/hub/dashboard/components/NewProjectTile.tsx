// The first tile of the project grid: opens the new-project wizard. Alone in an empty grid it
// spans the whole row and invites the first project.
import { Icon } from "../../../../components/primitives/Icon";

export function NewProjectTile({ empty, onClick }: { empty: boolean; onClick(): void }) {
  return (
    <button
      type="button"
      onClick={onClick}
      style={{
        gridColumn: empty ? "1 / -1" : undefined,
        minHeight: empty ? 200 : undefined,
        aspectRatio: empty ? undefined : "16 / 9",
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        justifyContent: "center",
        gap: 6,
        border: "1px dashed var(--border)",
        borderRadius: "var(--radius-lg)",
        background: "transparent",
        color: "var(--text-sec)",
        cursor: "pointer",
      }}
    >
      <Icon name="plus" size={empty ? "xl" : "lg"} />
      <span style={{ color: "var(--text-pri)", fontWeight: 600 }}>{empty ? "Create your first project" : "New Project"}</span>
    </button>
  );
}
