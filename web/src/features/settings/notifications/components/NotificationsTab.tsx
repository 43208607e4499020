// The Notifications tab: product e-mails, the digest frequency and the channel of each category.
import { Icon } from "@/components/icons/Icon";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { Switch } from "@/components/primitives/Switch";
import { SettingRow } from "../../components/SettingRow";
import { SettingsPanel, SkeletonLines, TabHeading } from "../../components/SettingsBlocks";
import {
  DELIVERY_CHOICES,
  DIGEST_CHOICES,
  NOTIFICATION_CATEGORIES,
  deliveryOf,
  digestOf,
  productEmailsOn,
  productEmailsPatch,
  type Delivery,
  type DigestFrequency,
} from "../model/notificationChoices";
import { useNotificationSettings } from "../data/useNotificationSettings";

const HEADING = "Notifications";

export function NotificationsTab() {
  const { settings, isLoading, isUpdating, update } = useNotificationSettings();

  if (isLoading) {
    return (
      <div className="flex flex-col" style={{ gap: 16 }}>
        <TabHeading title={HEADING} line="Manage how and when you receive updates" />
        <SkeletonLines count={2} height={96} />
      </div>
    );
  }

  return (
    <div className="flex flex-col" style={{ gap: 16 }}>
      <TabHeading title={HEADING} tip="Which events reach you, and by which channel. Applies to every project you can see." />
      <SettingsPanel title="Product and onboarding emails" tip="Setup tips while you are new, then occasional product news.">
        <SettingRow label="Product and onboarding emails" note="Turning this off also stops the email digest below.">
          <Switch
            aria-label="Product and onboarding emails"
            checked={productEmailsOn(settings)}
            disabled={isUpdating}
            onCheckedChange={(on) => update(productEmailsPatch(on))}
          />
        </SettingRow>
      </SettingsPanel>
      <SettingsPanel title="Email digest" tip="One email batching the activity you missed, instead of one email per event.">
        <Select
          value={digestOf(settings)}
          disabled={isUpdating}
          onValueChange={(value) => update({ email_digest_frequency: value as DigestFrequency })}
        >
          <SelectTrigger aria-label="Email digest frequency" style={{ width: 220 }}>
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {DIGEST_CHOICES.map((choice) => (
              <SelectItem key={choice.value} value={choice.value}>
                {choice.label}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
      </SettingsPanel>
      <SettingsPanel title="Notification channels">
        {NOTIFICATION_CATEGORIES.map((category) => (
          <SettingRow key={category.column} label={category.label} note={category.description}>
            <Select
              value={deliveryOf(settings, category.column)}
              onValueChange={(value) => update({ [category.column]: value as Delivery })}
            >
              <SelectTrigger aria-label={`${category.label} notification channel`} style={{ width: 180 }}>
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                {DELIVERY_CHOICES.map((choice) => (
                  <SelectItem key={choice.value} value={choice.value}>
                    {choice.label}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </SettingRow>
        ))}
      </SettingsPanel>
      <p className="flex items-center" style={{ gap: 6, fontSize: 12, color: "var(--text-sec)" }}>
        <Icon name="info" size="sm" />
        Per-project overrides are coming soon. For now these settings cover every project.
      </p>
    </div>
  );
}
