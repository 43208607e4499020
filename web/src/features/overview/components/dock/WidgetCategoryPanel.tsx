// One category's widgets in customise mode. Unlike the search catalogue it stays open after a
// widget is added, so several can be added in a row.
import { Icon } from "@/components/icons/Icon";
import { getWidgetCategory, getWidgetsInCategory } from "@/features/widgets/model/registry";
import { WidgetRows, type WidgetCatalogueProps } from "./WidgetRow";

export interface WidgetCategoryPanelProps extends WidgetCatalogueProps {
  categoryId: string;
  onClose: () => void;
  hiddenTypes: ReadonlySet<string>;
}

export function WidgetCategoryPanel({ categoryId, onClose, hiddenTypes, ...catalogue }: WidgetCategoryPanelProps) {
  const category = getWidgetCategory(categoryId);
  if (!category) return null;
  const widgets = getWidgetsInCategory(categoryId).filter((definition) => !hiddenTypes.has(definition.widget_type));
  return (
    <div className="rounded-2xl bg-neutral-900/95 p-2 text-white shadow-2xl backdrop-blur" style={{ width: 320 }}>
      <div className="flex items-center gap-2 px-1 pb-2">
        <span aria-hidden className="rounded-full" style={{ width: 8, height: 8, background: category.color }} />
        <span className="text-[13px] font-semibold">{category.label}</span>
        <span className="text-[11px] text-white/60">{`${widgets.length} widgets`}</span>
        <button type="button" aria-label="Close panel" className="ml-auto" onClick={onClose}>
          <Icon name="x" size="sm" />
        </button>
      </div>
      <WidgetRows widgets={widgets} maxHeight={256} {...catalogue} />
    </div>
  );
}
