// The settings navigation: grouped tabs in the side drawer on a wide window, one row of chips on
// a narrow one; both lead back to the project the user came from.
import { useNavigate } from "react-router-dom";

import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { PRIVACY_URL, TERMS_URL } from "@/lib/deployment/buildSettings";
import { groupTabs } from "../../model/tabAvailability";
import { useSettingsTabs } from "./useSettingsTabs";

function BackButton({ to, label }: { to: string; label: string }) {
  const navigate = useNavigate();
  return (
    <Button variant="ghost" size="sm" leadingIcon={<Icon name="arrow-left" size="sm" />} onClick={() => navigate(to)}>
      {label}
    </Button>
  );
}

function DrawerNav() {
  const { tabs, current, openTab, backTo } = useSettingsTabs();
  return (
    <nav aria-label="Settings" className="flex flex-col" style={{ height: "100%", padding: "16px 12px", gap: 16 }}>
      {backTo ? <BackButton to={backTo} label="Back to project" /> : null}
      {groupTabs(tabs).map(({ group, tabs: groupTabsList }) => (
        <div key={group} className="flex flex-col" style={{ gap: 2 }}>
          <h3
            style={{
              fontSize: 11,
              fontWeight: 600,
              textTransform: "uppercase",
              letterSpacing: "0.06em",
              color: "var(--text-ter)",
              padding: "0 8px 4px",
            }}
          >
            {group}
          </h3>
          {groupTabsList.map((tab) => {
            const selected = tab.id === current.id;
            return (
              <button
                key={tab.id}
                type="button"
                aria-current={selected ? "page" : undefined}
                onClick={() => openTab(tab.id)}
                className="flex items-center"
                style={{
                  gap: 8,
                  padding: "6px 8px",
                  borderRadius: "var(--radius-md)",
                  border: "none",
                  textAlign: "left",
                  fontSize: 13,
                  cursor: "pointer",
                  background: selected ? "var(--bg-active, var(--bg-hover))" : "transparent",
                  color: selected ? "var(--text-pri)" : "var(--text-sec)",
                  fontWeight: selected ? 600 : 400,
                }}
              >
                <Icon name={tab.icon} size="sm" />
                {tab.label}
              </button>
            );
          })}
        </div>
      ))}
      <div className="flex flex-col" style={{ marginTop: "auto", gap: 4, padding: "0 8px", fontSize: 12 }}>
        <a href={PRIVACY_URL} target="_blank" rel="noopener noreferrer" style={{ color: "var(--text-ter)" }}>
          Privacy Policy
        </a>
        <a href={TERMS_URL} target="_blank" rel="noopener noreferrer" style={{ color: "var(--text-ter)" }}>
          Terms of Service
        </a>
      </div>
    </nav>
  );
}

function ChipNav() {
  const { tabs, current, openTab, backTo } = useSettingsTabs();
  return (
    <nav aria-label="Settings" className="flex flex-col" style={{ gap: 8 }}>
      {backTo ? <BackButton to={backTo} label="Back" /> : null}
      <div className="flex" style={{ gap: 8, overflowX: "auto", paddingBottom: 4 }}>
        {tabs.map((tab) => {
          const selected = tab.id === current.id;
          return (
            <button
              key={tab.id}
              type="button"
              aria-current={selected ? "page" : undefined}
              onClick={() => openTab(tab.id)}
              className="flex items-center"
              style={{
                gap: 6,
                flexShrink: 0,
                padding: "6px 12px",
                borderRadius: 999,
                fontSize: 13,
                cursor: "pointer",
                border: `1px solid ${selected ? "var(--text-pri)" : "var(--border-sub)"}`,
                background: selected ? "var(--bg-hover)" : "transparent",
                color: selected ? "var(--text-pri)" : "var(--text-sec)",
                fontWeight: selected ? 600 : 400,
              }}
            >
              <Icon name={tab.icon} size="sm" />
              {tab.label}
            </button>
          );
        })}
      </div>
    </nav>
  );
}

export function SettingsNav({ layout }: { layout: "drawer" | "chips" }) {
  return layout === "drawer" ? <DrawerNav /> : <ChipNav />;
}
