// The production's key crew: director, producer, 1st AD, DP, designer and sound mixer, with their
// e-mail addresses unless switched off.
import { matchKeyStaff, PRODUCTION_KEY_ROLES } from "../../model/keyStaff";
import { BlockSection } from "../document/BlockSection";
import { withConfigKey, type BlockProps } from "../document/blockProps";
import { SettingsOverline, SettingSwitch } from "../document/ColumnSwitches";
import { SectionHeader } from "../document/SectionHeader";

export function ProductionInfoBlock({ block, data, onConfigChange }: BlockProps) {
  const showContact = block.config.showContact !== false;
  const fallback = data.keyPeopleFallback;
  const lines = matchKeyStaff(data.crew, PRODUCTION_KEY_ROLES, [
    { label: "Director", name: fallback?.director },
    { label: "DP", name: fallback?.dp },
  ]);
  const settings = onConfigChange ? (
    <>
      <SettingsOverline>Display</SettingsOverline>
      <SettingSwitch
        label="Show contact info"
        checked={showContact}
        onChange={(checked) => onConfigChange(withConfigKey(block, "showContact", checked))}
      />
    </>
  ) : undefined;
  return (
    <BlockSection header={<SectionHeader icon="Info" title="Production" settings={settings} />}>
      {lines.length === 0 ? (
        <p className="cs-empty">No matching key crew. Add roles like Director, Producer, DP to project crew.</p>
      ) : (
        <div className="cs-production-grid">
          {lines.map((line) => (
            <div key={line.label} className="cs-production-item">
              <div className="cs-production-label">{line.label}</div>
              <div className="cs-production-name">{line.name}</div>
              {showContact && line.member?.email ? <div className="cs-production-contact">{line.member.email}</div> : null}
            </div>
          ))}
        </div>
      )}
    </BlockSection>
  );
}
