// The toolbar's display options: folding every scene of the table, which views the switcher offers
// and, in the cards view, how many card columns a scene's grid has.
import { Icon } from "@/components/icons/Icon";
import { Switch } from "@/components/primitives/Switch";
import { CARD_COLUMN_CHOICES, offeredViews } from "../model/displayPreferences";
import { SHOTLIST_VIEWS, type ShotlistView } from "../model/viewMode";
import { ToolbarPopoverButton } from "./ToolbarPopoverButton";

export function DisplayOptionsPanel({
  view,
  enabledViews,
  onToggleView,
  cardColumns,
  onCardColumns,
  collapsedAll,
  onCollapseAll,
}: {
  view: ShotlistView;
  enabledViews: readonly string[];
  onToggleView: (view: ShotlistView, on: boolean) => void;
  cardColumns: number;
  onCardColumns: (columns: number) => void;
  collapsedAll: boolean;
  onCollapseAll: (collapsed: boolean) => void;
}) {
  const offered = offeredViews(enabledViews);
  return (
    <ToolbarPopoverButton icon="sliders-horizontal" label="Display" tooltip="Display options">
      {view === "table" ? (
        <button
          type="button"
          onClick={() => onCollapseAll(!collapsedAll)}
          className="flex h-8 items-center gap-2 rounded-md px-2 text-left text-sm hover:bg-muted"
        >
          <Icon name={collapsedAll ? "chevrons-up-down" : "chevrons-down-up"} size="md" />
          {collapsedAll ? "Expand All" : "Collapse All"}
        </button>
      ) : null}
      <section className="flex flex-col gap-2">
        <h3 className="text-xs font-medium text-muted-foreground">Views</h3>
        {SHOTLIST_VIEWS.map((entry) => {
          const on = offered.includes(entry.value);
          return (
            <label key={entry.value} className="flex items-center justify-between text-sm">
              {entry.label}
              <Switch
                aria-label={`${entry.label} view`}
                checked={on}
                disabled={on && offered.length === 1}
                onCheckedChange={(checked) => onToggleView(entry.value, checked)}
              />
            </label>
          );
        })}
      </section>
      {view === "cards" ? (
        <section className="flex flex-col gap-2">
          <h3 className="text-xs font-medium text-muted-foreground">Card columns</h3>
          <div role="radiogroup" aria-label="Card columns" className="flex gap-1">
            {CARD_COLUMN_CHOICES.map((columns) => (
              <button
                key={columns}
                type="button"
                role="radio"
                aria-checked={cardColumns === columns}
                aria-label={`${columns} ${columns === 1 ? "column" : "columns"}`}
                onClick={() => onCardColumns(columns)}
                className={
                  cardColumns === columns
                    ? "h-8 flex-1 rounded-md bg-primary text-sm text-primary-foreground"
                    : "h-8 flex-1 rounded-md border border-border text-sm hover:bg-muted"
                }
              >
                {columns}
              </button>
            ))}
          </div>
        </section>
      ) : null}
    </ToolbarPopoverButton>
  );
}
