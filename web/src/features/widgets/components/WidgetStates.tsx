// The three states every widget draws inside its frame: nothing to show, loading, failed.
import { useContext } from "react";
import { useNavigate } from "react-router-dom";

import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { WidgetIdentityContext, useWidgetEditMode } from "../context/widgetContexts";
import { getWidgetDefinition, widgetPageLabel, widgetPagePath } from "../model/registry";

export const FALLBACK_EMPTY_TEXT = "Nothing to show yet";
export const FAILED_TEXT = "Failed to load data";

export function WidgetEmptyState({ message }: { message?: string }) {
  const identity = useContext(WidgetIdentityContext);
  const editMode = useWidgetEditMode();
  const navigate = useNavigate();
  const text = message ?? (identity ? getWidgetDefinition(identity.widgetType)?.empty_state_copy : undefined) ?? FALLBACK_EMPTY_TEXT;
  const path = identity ? widgetPagePath(identity.widgetType, identity.projectId) : null;
  const label = identity ? widgetPageLabel(identity.widgetType) : null;
  const canOpen = identity !== null && path !== null && label !== null && !editMode && identity.projectId !== PRESET_PROJECT_ID;

  return (
    <div className="flex h-full flex-col items-center justify-center gap-3 text-center">
      <p className="text-muted-foreground text-[11px] lg:text-[13px]">{text}</p>
      {canOpen ? (
        <Button
          variant="secondary"
          size="sm"
          aria-label={`Open ${label}`}
          trailingIcon={<Icon name="arrow-right" size="xs" />}
          onClick={() => navigate(path)}
        >
          {`Open ${label}`}
        </Button>
      ) : null}
    </div>
  );
}

export function WidgetLoading() {
  return (
    <div className="flex h-full items-center justify-center">
      <span
        role="status"
        aria-label="Loading"
        className="inline-block animate-spin rounded-full border-2 border-[var(--border-sub)] border-t-[var(--text-sec)]"
        style={{ width: 20, height: 20 }}
      />
    </div>
  );
}

export function WidgetError({ onRetry }: { onRetry?: () => void }) {
  return (
    <div className="flex h-full flex-col items-center justify-center gap-2 text-center">
      <Icon name="circle-alert" size="lg" className="text-red-500" />
      <p className="text-[12px]">{FAILED_TEXT}</p>
      {onRetry ? (
        <Button variant="secondary" size="sm" leadingIcon={<Icon name="refresh-cw" size="xs" />} onClick={onRetry}>
          Retry
        </Button>
      ) : null}
    </div>
  );
}
