// Every canonical primitive in its variants and states, on one long page, in both themes.
import { Link } from "react-router-dom";

import { useShellTheme, type ShellThemeName } from "@/components/frame/ShellTheme";
import { TooltipProvider } from "@/components/primitives/Tooltip";
import { CaptureDemos, FloatingDemos, ModalDemos, SidebarDemos } from "../components/catalogue/ChromeDemos";
import { ButtonDemos, DateDemos, InputDemos, SearchDemos, StepperDemos, TabsDemos } from "../components/catalogue/ControlDemos";
import { CardDemos, ChipDemos, MoreDemos, SwitcherDemos } from "../components/catalogue/DisplayDemos";
import { LAB_FONT } from "../components/labStyles";

const THEMES: readonly ShellThemeName[] = ["dark", "light"];

function ThemeSwitch() {
  const { theme, setTheme } = useShellTheme();
  return (
    <div
      style={{
        marginLeft: "auto",
        display: "inline-flex",
        gap: 2,
        padding: 2,
        background: "var(--bg-hover)",
        border: "1px solid var(--border-sub)",
        borderRadius: "var(--radius-md)",
      }}
    >
      {THEMES.map((name) => (
        <button
          key={name}
          type="button"
          aria-pressed={theme === name}
          onClick={() => setTheme(name)}
          style={{
            padding: "4px 10px",
            borderRadius: "var(--radius-sm)",
            fontSize: 12,
            background: theme === name ? "var(--bg-active)" : "transparent",
            color: theme === name ? "var(--text-pri)" : "var(--text-sec)",
          }}
        >
          {name.charAt(0).toUpperCase() + name.slice(1)}
        </button>
      ))}
    </div>
  );
}

export default function LabComponents() {
  return (
    <TooltipProvider>
      <div style={{ minHeight: "100vh", background: "var(--bg-app)", color: "var(--text-pri)", fontFamily: LAB_FONT }}>
        <header
          style={{
            display: "flex",
            alignItems: "center",
            gap: 16,
            padding: "16px 24px",
            borderBottom: "1px solid var(--border-sub)",
            background: "var(--bg-app)",
          }}
        >
          <Link to="/lab" style={{ fontSize: 13, color: "var(--text-link)", textDecoration: "none" }}>
            ← Lab
          </Link>
          <div>
            <h1 style={{ fontSize: 18, fontWeight: 600, margin: 0 }}>Component catalog</h1>
            <div style={{ fontSize: 12, color: "var(--text-sec)" }}>Every primitive · every variant · every state · both themes.</div>
          </div>
          <ThemeSwitch />
        </header>
        <main style={{ maxWidth: 1200, margin: "0 auto", padding: 24, paddingBottom: 48 }}>
          <ButtonDemos />
          <InputDemos />
          <StepperDemos />
          <DateDemos />
          <SearchDemos />
          <TabsDemos />
          <ChipDemos />
          <CardDemos />
          <SwitcherDemos />
          <MoreDemos />
          <CaptureDemos />
          <SidebarDemos />
          <ModalDemos />
          <FloatingDemos />
        </main>
      </div>
    </TooltipProvider>
  );
}
