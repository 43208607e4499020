// The widgets the customise-mode catalogue lists for a query: registry order, hidden types left
// out, matched on title or description.
import { WIDGET_REGISTRY, type WidgetDefinition } from "@/features/widgets/model/registry";

export function searchWidgets(query: string, hiddenTypes: ReadonlySet<string>): WidgetDefinition[] {
  const needle = query.trim().toLowerCase();
  return WIDGET_REGISTRY.filter(
    (definition) =>
      !hiddenTypes.has(definition.widget_type) &&
      (needle === "" || definition.title.toLowerCase().includes(needle) || definition.description.toLowerCase().includes(needle)),
  );
}
