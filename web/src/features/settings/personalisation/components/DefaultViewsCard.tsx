// "Default project views": the toolbar style and the view each project page opens in.
import { useQueryClient } from "@tanstack/react-query";

import { Button } from "@/components/primitives/Button";
import { useProjectPreset } from "@/lib/preset/projectPreset";
import { useScheduleViewFlags } from "@/lib/flags/useScheduleViewFlags";
import { useUserSettings } from "@/lib/preferences/userSettings";
import { ChoiceButtons, type Choice } from "../../components/ChoiceButtons";
import { SettingRow } from "../../components/SettingRow";
import { SettingsPanel } from "../../components/SettingsBlocks";
import {
  defaultViewFor,
  presetHasDefaultViews,
  readPersonalPreferences,
  shownDefaultViewPages,
  type ToolbarStyle,
} from "../model/personalPreferences";
import { savePreference } from "../data/savePreference";

const TOOLBAR_STYLES: readonly Choice<ToolbarStyle>[] = [
  { value: "icon-text", label: "Icon + Text" },
  { value: "icon-only", label: "Icon only" },
];

export function DefaultViewsCard() {
  const queryClient = useQueryClient();
  const { settings } = useUserSettings();
  const { preset } = useProjectPreset();
  const scheduleTimeline = useScheduleViewFlags();
  const { defaultViews, toolbarStyle } = readPersonalPreferences(settings?.shotlist_toolbar_config);

  return (
    <SettingsPanel
      title="Default project views"
      tip="The view each page opens in. Each page keeps its own list of views, so the choices differ per row."
    >
      <p style={{ fontSize: 12, color: "var(--text-sec)" }}>
        Applies to projects you create or join next. Any project can override it with "Save View".
      </p>
      <SettingRow label="Toolbar buttons">
        <ChoiceButtons
          label="Toolbar buttons"
          choices={TOOLBAR_STYLES}
          value={toolbarStyle}
          tick
          onChoose={(next) => void savePreference(queryClient, { toolbarStyle: next })}
        />
      </SettingRow>
      <div style={{ display: "grid", gridTemplateColumns: "max-content 1fr", alignItems: "center", columnGap: 24, rowGap: 8 }}>
        {shownDefaultViewPages(scheduleTimeline).map((page) => {
          const current = defaultViewFor(page, defaultViews);
          return (
            // The group lends its cells to the grid, so labels and buttons line up in two columns.
            <div key={page.key} role="group" aria-label={page.label} style={{ display: "contents" }}>
              <span style={{ fontSize: 13, color: "var(--text-pri)" }}>{page.label}</span>
              <div className="flex" style={{ gap: 4 }}>
                {page.choices.map((choice) => (
                  <Button
                    key={choice.value}
                    size="sm"
                    variant={choice.value === current ? "primary" : "ghost"}
                    aria-pressed={choice.value === current}
                    onClick={() => void savePreference(queryClient, { defaultViews: { [page.key]: choice.value } })}
                  >
                    {choice.label}
                  </Button>
                ))}
              </div>
            </div>
          );
        })}
      </div>
      {presetHasDefaultViews(preset) ? (
        <p style={{ fontSize: 12, color: "var(--text-sec)" }}>
          Your saved Project Preset sets default views too, and it takes precedence over these. Clear the preset to use these defaults.
        </p>
      ) : null}
    </SettingsPanel>
  );
}
