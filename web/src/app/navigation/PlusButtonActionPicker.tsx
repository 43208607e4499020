// The chooser of the plus button's action: three groups of rows, the chosen one outlined.
import { Icon } from "@/components/icons/Icon";
import { PLUS_BUTTON_ACTION_GROUPS } from "./plusButtonActions";
import { useSidebarPreferences } from "./SidebarPreferences";
import { SectionHeading } from "./SectionHeading";

export function PlusButtonActionPicker({ onChosen }: { onChosen?: () => void }) {
  const { shortcutAction, setShortcutAction } = useSidebarPreferences();
  return (
    <div className="flex flex-col" style={{ gap: 4 }}>
      <h2 style={{ fontSize: 14, fontWeight: 600, margin: 0 }}>Plus Button Action</h2>
      <p style={{ fontSize: 12, color: "var(--text-sec)", margin: 0 }}>Choose what happens when you tap +</p>
      {PLUS_BUTTON_ACTION_GROUPS.map((group) => (
        <section key={group.title} aria-label={group.title} role="radiogroup" className="flex flex-col" style={{ gap: 4 }}>
          <SectionHeading title={group.title} />
          {group.actions.map((action) => {
            const chosen = action.id === shortcutAction;
            return (
              <button
                key={action.id}
                type="button"
                role="radio"
                aria-checked={chosen}
                onClick={() => {
                  setShortcutAction(action.id);
                  onChosen?.();
                }}
                className="flex w-full items-center text-left hover:bg-[var(--bg-hover)]"
                style={{
                  gap: 10,
                  padding: "6px 8px",
                  borderRadius: 8,
                  border: `1px solid ${chosen ? "var(--accent)" : "transparent"}`,
                  color: "var(--text-pri)",
                }}
              >
                <Icon name={action.icon} size="lg" />
                <span className="flex min-w-0 flex-col">
                  <span style={{ fontSize: 14 }}>{action.label}</span>
                  <span className="truncate" style={{ fontSize: 12, color: "var(--text-sec)" }}>
                    {action.description}
                  </span>
                </span>
              </button>
            );
          })}
        </section>
      ))}
    </div>
  );
}
