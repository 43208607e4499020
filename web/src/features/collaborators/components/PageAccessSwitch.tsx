// NONE / VIEW / EDIT for one page. Pressing a level keeps the focus where it is, so a menu that
// holds the switch stays open.
import { PAGE_LEVELS, PAGE_LEVEL_LABELS, type PageAccess } from "../model/access";

const TINT: Record<"danger" | "warning" | "success", string> = {
  danger: "var(--danger)",
  warning: "var(--warning)",
  success: "var(--success)",
};

export function PageAccessSwitch({ label, value, onChange }: { label: string; value: PageAccess; onChange: (level: PageAccess) => void }) {
  return (
    <div role="radiogroup" aria-label={`${label} access`} className="inline-flex" style={{ gap: 2 }}>
      {PAGE_LEVELS.map((level) => {
        const { label: text, tone } = PAGE_LEVEL_LABELS[level];
        const chosen = level === value;
        return (
          <button
            key={level}
            type="button"
            role="radio"
            aria-checked={chosen}
            onMouseDown={(event) => event.preventDefault()}
            onClick={(event) => {
              event.preventDefault();
              event.stopPropagation();
              onChange(level);
            }}
            style={{
              fontSize: 10,
              fontWeight: 700,
              padding: "2px 6px",
              borderRadius: 4,
              color: chosen ? TINT[tone] : "var(--text-ter)",
              background: chosen ? `color-mix(in srgb, ${TINT[tone]} 30%, transparent)` : "transparent",
            }}
          >
            {text}
          </button>
        );
      })}
    </div>
  );
}
