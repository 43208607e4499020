// "Preferences": appearance, palette, motion, density, proactive help and the clock format.
import { useQueryClient } from "@tanstack/react-query";

import { Switch } from "@/components/primitives/Switch";
import { useThemePreference, type ThemeChoice, type ThemeVariant } from "@/lib/appearance/ThemePreference";
import type { TimeFormat } from "@/lib/time/timeFormat";
import { useUserSettings } from "@/lib/preferences/userSettings";
import { ChoiceButtons, type Choice } from "../../components/ChoiceButtons";
import { SettingRow } from "../../components/SettingRow";
import { SettingsPanel, SkeletonLines } from "../../components/SettingsBlocks";
import { readPersonalPreferences } from "../model/personalPreferences";
import { savePreference } from "../data/savePreference";
import { useHelpNudgeState } from "@/features/collaboration/nudges/data/useHelpNudgeState";
import { toast } from "@/lib/toast/toastStore";

const APPEARANCES: readonly Choice<ThemeChoice>[] = [
  { value: "light", label: "Light", icon: "sun" },
  { value: "dark", label: "Dark", icon: "moon" },
  { value: "system", label: "System", icon: "monitor" },
];
const PALETTES: readonly Choice<ThemeVariant>[] = [
  { value: "cold", label: "Reelmark Cold", icon: "snowflake" },
  { value: "warm", label: "Reelmark Warm", icon: "flame" },
];
const CLOCKS: readonly Choice<TimeFormat>[] = [
  { value: "12h", label: "12-hour" },
  { value: "24h", label: "24-hour" },
];

export function PreferencesCard() {
  const queryClient = useQueryClient();
  const { settings, isLoading, update } = useUserSettings();
  const { preference, setThemePreference, variant, setVariant } = useThemePreference();
  const help = useHelpNudgeState();
  const { timeFormat } = readPersonalPreferences(settings?.shotlist_toolbar_config);

  return (
    <SettingsPanel title="Preferences">
      {isLoading ? (
        <SkeletonLines count={2} />
      ) : (
        <div className="flex flex-col">
          <SettingRow label="Appearance">
            <ChoiceButtons label="Appearance" choices={APPEARANCES} value={preference} onChoose={setThemePreference} />
          </SettingRow>
          <SettingRow
            label="Theme"
            tip="The colour palette. Cold is blue-grey, Warm is amber-tinted."
            note="Stays applied in both light and dark."
          >
            <ChoiceButtons label="Theme" choices={PALETTES} value={variant} onChoose={setVariant} />
          </SettingRow>
          <SettingRow
            label="Reduced motion"
            tip="Cuts transitions and movement across the app. Your device's own reduced motion setting already applies on its own."
          >
            <Switch
              aria-label="Toggle reduced motion"
              checked={settings?.reduced_motion === true}
              onCheckedChange={(on) => update({ reduced_motion: on })}
            />
          </SettingRow>
          <SettingRow
            label="Compact density"
            tip="Tightens padding and row height so more fits on screen. Text size and button size do not change."
          >
            <Switch
              aria-label="Toggle compact density"
              checked={settings?.compact_density === true}
              onCheckedChange={(on) => update({ compact_density: on })}
            />
          </SettingRow>
          <SettingRow
            label="Proactive help"
            tip="Markly can offer a hand on a page you are still finding your way around. At most one offer per session and three in total, and dismissing one retires that page for good. Turning this off stops all of them, on every device."
          >
            <Switch
              aria-label="Toggle proactive help offers"
              checked={help.state.silenced !== true}
              disabled={!help.isLoaded}
              onCheckedChange={(on) =>
                void help
                  .setSilenced(!on)
                  .then((saved) => saved || toast({ title: "Could not save help settings", variant: "destructive" }))
              }
            />
          </SettingRow>
          <SettingRow label="Time format" tip="Every clock you see. A project can override it on its callsheets, schedule and set view.">
            <ChoiceButtons
              label="Time format"
              choices={CLOCKS}
              value={timeFormat}
              tick
              onChoose={(next) => void savePreference(queryClient, { timeFormat: next })}
            />
          </SettingRow>
        </div>
      )}
    </SettingsPanel>
  );
}
