// The body of the share popover's Export tab: the page's export options, resolved from what the
// user chose last time, and the button that runs the page's export.
import { useCallback, useEffect, useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { useShellScope } from "@/components/primitives/layouts/ShellScope";
import { SectionLabel } from "@/components/primitives/SectionLabel";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { useShareActions } from "@/features/collaboration/share/shareActions";
import { useExportPrefs } from "../data/useExportPrefs";
import type { ExportOptions } from "../model/exportPrefs";
import {
  chosenFormat,
  DEFAULT_EXPORT_HEADER,
  exportButtonLabel,
  panelDefaults,
  showsOrientation,
  showsPageSize,
} from "../model/exportPanel";
import { CombineExportSection } from "./CombineExportSection";
import { OrientationSwitch, PageSizeSwitch } from "./ExportOptionSwitches";

export interface ExportPdfPopoverProps {
  active: boolean;
  closePopover: () => void;
}

export function ExportPdfPopover({ active, closePopover }: ExportPdfPopoverProps) {
  const { actions } = useShareActions();
  const scope = useShellScope();
  const projectId = scope.mode === "project" ? (scope.projectId ?? null) : null;
  const { resolveDefaults, persist, isLoaded } = useExportPrefs();
  const prefsKey = actions.exportPrefsKey;
  const [options, setOptions] = useState<ExportOptions>(() => panelDefaults(actions));
  const [formatId, setFormatId] = useState<string>();
  const [busy, setBusy] = useState(false);
  const [combining, setCombining] = useState(false);
  const edited = useRef(false);
  const wasActive = useRef(false);

  const resolved = useCallback(
    () => (prefsKey ? resolveDefaults(prefsKey, panelDefaults(actions), projectId) : panelDefaults(actions)),
    [prefsKey, resolveDefaults, actions, projectId],
  );
  const latestResolved = useRef(resolved);
  useEffect(() => {
    latestResolved.current = resolved;
  });

  // Each opening starts from the remembered options; so does their arrival, until the user edits.
  useEffect(() => {
    if (!active) {
      wasActive.current = false;
      return;
    }
    if (!wasActive.current) {
      wasActive.current = true;
      edited.current = false;
    }
    if (!edited.current) setOptions(latestResolved.current());
  }, [active, isLoaded]);

  const setOption = (key: string, value: unknown) => {
    edited.current = true;
    const next = { ...options, [key]: value };
    setOptions(next);
    if (prefsKey) persist(prefsKey, next, projectId);
  };

  const formats = actions.exportFormats ?? [];
  const format = chosenFormat(actions, formatId);
  const label = exportButtonLabel(actions, format?.id, options);

  const runExport = async () => {
    setBusy(true);
    try {
      if (formats.length > 0) {
        if (format) await actions.onExportFormat?.(format.id);
      } else if (actions.exportPdfInline) {
        if (prefsKey) persist(prefsKey, options, projectId);
        await actions.exportPdfInline(options);
      }
      closePopover();
    } catch (error) {
      console.error("[export] the page's export failed:", error);
    } finally {
      setBusy(false);
    }
  };

  const controls = { options, setOption };
  const combine = actions.combineDocType ? (
    <CombineExportSection
      currentDocType={actions.combineDocType}
      currentCallsheetId={actions.combineCallsheetId}
      onActiveChange={setCombining}
      onClose={closePopover}
    />
  ) : null;
  // The combine section keeps its place in the tree while it hides the rest of the panel, so its
  // state (open, its list, a download under way) survives the switch.
  return (
    <div className="flex flex-col" style={{ gap: 12 }}>
      {combining ? null : (
        <>
          <SectionLabel>{actions.exportHeaderLabel ?? DEFAULT_EXPORT_HEADER}</SectionLabel>
          <div className="flex flex-wrap items-center" style={{ gap: 8 }}>
            {actions.renderExportSwitcher?.(controls)}
            {showsPageSize(actions) ? <PageSizeSwitch value={options.pageSize} onChange={(size) => setOption("pageSize", size)} /> : null}
            {showsOrientation(actions) ? (
              <OrientationSwitch value={options.orientation} onChange={(orientation) => setOption("orientation", orientation)} />
            ) : null}
          </div>
          {actions.renderExportFilters?.(controls)}
          {formats.length > 0 && format ? (
            <Select value={format.id} onValueChange={setFormatId}>
              <SelectTrigger aria-label="Format">
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                {formats.map((choice) => (
                  <SelectItem key={choice.id} value={choice.id}>
                    {choice.label}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          ) : null}
          <Button
            fullWidth
            disabled={busy}
            aria-busy={busy || undefined}
            leadingIcon={<Icon name={busy ? "loader-circle" : "file-down"} size="sm" className={busy ? "animate-spin" : undefined} />}
            onClick={() => void runExport()}
          >
            {busy ? "Generating…" : label}
          </Button>
        </>
      )}
      {combine}
    </div>
  );
}
