// The Settings page: the user's own settings in tabs, the navigation in a permanent left drawer on
// a wide window and as chips above the tab on a narrow one.
import { useEffect } from "react";

import { usePageDrawers } from "@/components/frame/PageDrawers";
import { usePageBreadcrumb } from "@/components/frame/TopbarBreadcrumb";
import { PageLayout } from "@/components/primitives/layouts/PageLayout";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { SettingsNav } from "../components/nav/SettingsNav";
import { useSettingsTabs } from "../components/nav/useSettingsTabs";

const SETTINGS_TRAIL = [{ label: "Settings" }] as const;

function useNavDrawer(wide: boolean) {
  const { setDrawers } = usePageDrawers();
  useEffect(() => {
    if (!wide) return;
    setDrawers((drawers) => ({
      ...drawers,
      left: {
        id: "settings-nav",
        toggleLabel: "Settings navigation",
        content: <SettingsNav layout="drawer" />,
        defaultOpen: true,
        permanent: true,
        resizable: true,
        defaultWidth: 224,
        minWidth: 200,
        maxWidth: 360,
      },
    }));
    return () =>
      setDrawers((drawers) => {
        const { left: _removed, ...rest } = drawers;
        return rest;
      });
  }, [wide, setDrawers]);
}

export default function Settings() {
  const narrow = useIsMobile();
  usePageBreadcrumb(SETTINGS_TRAIL);
  useNavDrawer(!narrow);
  const { current, openTab } = useSettingsTabs();
  const Tab = current.component;
  return (
    <PageLayout>
      <PageLayout.Body>
        <div data-testid="settings-page" style={{ height: "100%", overflowY: "auto" }}>
          <div
            className="flex flex-col"
            style={{ gap: 16, maxWidth: 760, margin: "0 auto", padding: narrow ? "24px 16px 56px" : "24px 24px 56px" }}
          >
            {narrow ? <SettingsNav layout="chips" /> : null}
            {/* Keyed by tab, so an unsaved edit is dropped when the user switches tabs. */}
            <Tab key={current.id} openTab={openTab} />
          </div>
        </div>
      </PageLayout.Body>
    </PageLayout>
  );
}
