// The lab headers' dark / light switch: it sets the application's own theme.
import { useShellTheme, type ShellThemeName } from "@/components/frame/ShellTheme";
import { pillButtonStyle } from "./labStyles";

const THEMES: readonly ShellThemeName[] = ["dark", "light"];

export function ThemeToggle() {
  const { theme, setTheme } = useShellTheme();
  return (
    <div style={{ display: "flex", gap: 6, marginLeft: "auto" }}>
      {THEMES.map((name) => (
        <button
          key={name}
          type="button"
          aria-pressed={theme === name}
          onClick={() => setTheme(name)}
          style={pillButtonStyle(theme === name)}
        >
          {name}
        </button>
      ))}
    </div>
  );
}
