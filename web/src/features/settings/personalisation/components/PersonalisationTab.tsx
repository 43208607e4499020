// The Personalisation tab: how Reelmark looks and behaves for this user on every device.
import { TabHeading } from "../../components/SettingsBlocks";
import { DefaultViewsCard } from "./DefaultViewsCard";
import { PreferencesCard } from "./PreferencesCard";

export function PersonalisationTab() {
  return (
    <div className="flex flex-col" style={{ gap: 16 }}>
      <TabHeading
        title="Personalise your workspace"
        tip="How Reelmark looks and behaves for you. These settings follow your account, not a single project or device."
        line="To reorder or hide sidebar items, use Customize sidebar in the user menu."
      />
      <PreferencesCard />
      <DefaultViewsCard />
    </div>
  );
}
