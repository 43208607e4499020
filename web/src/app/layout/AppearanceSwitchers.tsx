// The two appearance switches shared by the account menus: theme mode and palette variant,
// bound to the theme preference so the root marks change at once and the settings row follows.
import { Icon } from "@/components/icons/Icon";
import { ViewSwitcher, type ViewSwitcherItem } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { useThemePreference, type ThemeChoice, type ThemeVariant } from "@/lib/appearance/ThemePreference";

const THEME_ITEMS: ViewSwitcherItem<ThemeChoice>[] = [
  { value: "light", label: "Light", icon: <Icon name="sun" size="sm" /> },
  { value: "dark", label: "Dark", icon: <Icon name="moon" size="sm" /> },
  { value: "system", label: "System", icon: <Icon name="monitor" size="sm" /> },
];

const VARIANT_ITEMS: ViewSwitcherItem<ThemeVariant>[] = [
  { value: "cold", label: "Reelmark Cold", ariaLabel: "Cold", icon: <Icon name="snowflake" size="sm" /> },
  { value: "warm", label: "Reelmark Warm", ariaLabel: "Warm", icon: <Icon name="flame" size="sm" /> },
];

export function AppearanceSwitchers({ onChange }: { onChange?: () => void }) {
  const { preference, setThemePreference, variant, setVariant } = useThemePreference();
  return (
    <div className="flex items-center justify-between" style={{ gap: 8 }}>
      <ViewSwitcher
        compact
        aria-label="Theme mode"
        items={THEME_ITEMS}
        value={preference}
        onValueChange={(next) => {
          setThemePreference(next);
          onChange?.();
        }}
      />
      <ViewSwitcher
        compact
        aria-label="Palette variant"
        items={VARIANT_ITEMS}
        value={variant}
        onValueChange={(next) => {
          setVariant(next);
          onChange?.();
        }}
      />
    </div>
  );
}
