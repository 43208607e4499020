// Nearest hospital, emergency number and safety notes; the hospital falls back to the first of
// the day's locations that notes one. The hint to add a hospital is for the editor only: a printed
// or shared sheet shows a dash instead.
import { textOf } from "@/lib/util/unknownText";
import { locationHospital, type CallsheetLocation } from "../../model/callsheetMeta";
import { BlockSection } from "../document/BlockSection";
import { withConfigKey, type BlockProps } from "../document/blockProps";
import { InlineTextField } from "../document/InlineTextField";
import { useRenderMode } from "../document/renderMode";
import { SectionHeader } from "../document/SectionHeader";

// A location has a hospital when any part of its detail is noted: the schedule's roster keeps the
// whole note in the address part.
export function hospitalFallback(locations: readonly CallsheetLocation[]) {
  const location = locations.find(
    (entry) => entry.hospitalDetail?.name || entry.hospitalDetail?.address || entry.hospitalDetail?.phone || entry.hospital,
  );
  return locationHospital(location ?? {});
}

const NO_HOSPITAL_HINT = "Add hospital details in the properties panel.";

export function SafetyBlock({ block, data, onConfigChange }: BlockProps) {
  const mode = useRenderMode();
  const editable = mode === "editor" && !!onConfigChange;
  const config = block.config;
  const fallback = hospitalFallback(data.meta.locations);
  const name = textOf(config.hospitalName) || fallback.name;
  const address = textOf(config.hospitalAddress) || fallback.address;
  const phone = textOf(config.emergencyPhone) || fallback.phone;
  const notes = textOf(config.notes);
  const set = (key: string) => (value: string) => onConfigChange?.(withConfigKey(block, key, value));
  return (
    <BlockSection header={<SectionHeader icon="ShieldAlert" title="Health & Safety" />}>
      {editable ? (
        <div className="cs-safety">
          <div className="cs-safety-line">
            <strong>Nearest Hospital:</strong>{" "}
            <InlineTextField
              editable
              value={textOf(config.hospitalName)}
              placeholder={fallback.name || "Hospital name"}
              label="Hospital name"
              onCommit={set("hospitalName")}
            />
            <InlineTextField
              editable
              value={textOf(config.hospitalAddress)}
              placeholder={fallback.address || "Hospital address"}
              label="Hospital address"
              className="ph-no-capture"
              onCommit={set("hospitalAddress")}
            />
          </div>
          <div className="cs-safety-line">
            <strong>Emergency:</strong>{" "}
            <InlineTextField
              editable
              type="tel"
              value={textOf(config.emergencyPhone)}
              placeholder={fallback.phone || "+1 555 0100"}
              label="Emergency phone"
              className="ph-no-capture"
              onCommit={set("emergencyPhone")}
            />
          </div>
          <InlineTextField editable multiline value={notes} placeholder="Safety notes…" onCommit={set("notes")} />
        </div>
      ) : (
        <div className="cs-safety">
          <div className="cs-safety-line">
            <strong>Nearest Hospital:</strong> {[name, address].filter(Boolean).join(", ") || (mode === "editor" ? NO_HOSPITAL_HINT : "—")}
          </div>
          {phone ? (
            <div className="cs-safety-line">
              <strong>Emergency:</strong> {phone}
            </div>
          ) : null}
          {notes ? <div className="cs-safety-notes">{notes}</div> : null}
        </div>
      )}
    </BlockSection>
  );
}
