// The day's meals, kept in the block: what, when and where.
import { configRows, freshRowId, withoutRow, withRowChange } from "../../model/blockRows";
import { DEFAULT_MEALS, type MealEntry } from "../../model/layout";
import { BlockSection } from "../document/BlockSection";
import { withConfigKey, type BlockProps } from "../document/blockProps";
import { InlineTextField } from "../document/InlineTextField";
import { useRenderMode } from "../document/renderMode";
import { AddRowButton, RowDeleteButton } from "../document/RowButtons";
import { SectionHeader } from "../document/SectionHeader";
import { TimeCell } from "../document/TimeCell";

export function MealsBlock({ block, onConfigChange }: BlockProps) {
  const mode = useRenderMode();
  const editable = mode === "editor" && !!onConfigChange;
  const meals = configRows<MealEntry>(block.config.meals, DEFAULT_MEALS);
  const write = (next: MealEntry[]) => onConfigChange?.(withConfigKey(block, "meals", next));
  const change = (id: string, fields: Partial<MealEntry>) => write(withRowChange(meals, id, fields));
  return (
    <BlockSection header={<SectionHeader icon="Utensils" title="Meals" />}>
      {meals.length === 0 && !editable ? (
        <p className="cs-empty">No meals scheduled.</p>
      ) : (
        <table className="cs-table cs-meals-table">
          <thead>
            <tr>
              <th>Meal</th>
              <th className="cs-col-time">Time</th>
              <th>Location</th>
              {editable ? <th className="cs-col-actions" aria-label="Actions" /> : null}
            </tr>
          </thead>
          <tbody>
            {meals.map((meal) => (
              <tr key={meal.id}>
                <td>
                  <InlineTextField
                    editable={editable}
                    value={meal.label}
                    placeholder="Meal"
                    onCommit={(label) => change(meal.id, { label })}
                  />
                </td>
                <td className="cs-col-time">
                  <TimeCell editable={editable} value={meal.time} label="Meal time" onCommit={(time) => change(meal.id, { time })} />
                </td>
                <td>
                  <InlineTextField
                    editable={editable}
                    value={meal.location}
                    placeholder="Location"
                    onCommit={(location) => change(meal.id, { location })}
                  />
                </td>
                {editable ? <RowDeleteButton label="Remove meal" onClick={() => write(withoutRow(meals, meal.id))} /> : null}
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {editable ? (
        <AddRowButton label="Add meal" onClick={() => write([...meals, { id: freshRowId(), label: "Meal", time: "", location: "" }])} />
      ) : null}
    </BlockSection>
  );
}
