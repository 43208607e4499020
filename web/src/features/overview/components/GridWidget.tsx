// A widget cell's content on the grid: the card, and in customise mode its resize and remove
// toolbar. Presses on the toolbar never start a drag.
import { memo, useCallback } from "react";

import { Icon } from "@/components/icons/Icon";
import { getWidgetDefinition } from "@/features/widgets/model/registry";
import { WIDGET_SIZE_ICONS, WIDGET_SIZE_LABELS, WIDGET_SIZES, type WidgetSize } from "@/features/widgets/model/sizes";
import { WidgetCard } from "./WidgetCard";

export interface GridWidgetProps {
  id: string;
  widgetType: string;
  size: WidgetSize;
  projectId: string;
  isEditMode: boolean;
  onRemove: (id: string) => void;
  onChangeSize: (id: string, size: WidgetSize) => void;
  contentHtml?: string | null;
  onUpdateContentHtml: (id: string, text: string) => void;
}

const stopDrag = (event: { stopPropagation: () => void }) => event.stopPropagation();

export const GridWidget = memo(function GridWidget({
  id,
  widgetType,
  size,
  projectId,
  isEditMode,
  onRemove,
  onChangeSize,
  contentHtml,
  onUpdateContentHtml,
}: GridWidgetProps) {
  const definition = getWidgetDefinition(widgetType);
  const sizes = definition ? WIDGET_SIZES.filter((s) => definition.supported_sizes.includes(s)) : WIDGET_SIZES;
  const onText = useCallback((text: string) => onUpdateContentHtml(id, text), [id, onUpdateContentHtml]);

  return (
    <div data-block-id={id} data-layout_block-id={id} className="group/widget relative h-full">
      <WidgetCard
        id={id}
        widgetType={widgetType}
        size={size}
        projectId={projectId}
        isEditMode={isEditMode}
        contentHtml={contentHtml}
        onUpdateContentHtml={onText}
      />
      {isEditMode ? (
        <div
          role="toolbar"
          aria-label="Widget edit controls"
          onPointerDown={stopDrag}
          onKeyDown={stopDrag}
          className="absolute right-2 top-2 flex items-center gap-0.5 rounded-lg border border-border bg-popover p-0.5 opacity-0 shadow transition-opacity focus-within:opacity-100 group-hover/widget:opacity-100"
        >
          {sizes.length > 1
            ? sizes.map((option) => (
                <button
                  key={option}
                  type="button"
                  title={WIDGET_SIZE_LABELS[option]}
                  aria-label={`Resize to ${WIDGET_SIZE_LABELS[option].toLowerCase()}`}
                  aria-pressed={option === size}
                  onClick={() => onChangeSize(id, option)}
                  className="rounded-md p-1 aria-pressed:bg-accent"
                >
                  <Icon name={WIDGET_SIZE_ICONS[option]} size="xs" />
                </button>
              ))
            : null}
          <button type="button" title="Remove widget" aria-label="Remove widget" onClick={() => onRemove(id)} className="rounded-md p-1">
            <Icon name="x" size="xs" />
          </button>
        </div>
      ) : null}
    </div>
  );
});
