// What a light's name tag says: the preset it was set from, its colour temperature and its
// attachment, each with its icon.
import { normalisePresetName } from "./presetNames";
import { attachmentOf, type Attachment } from "./lightFixtures";
import type { LightProps } from "./lightProps";

export type NametagFieldKey = "name" | "temperature" | "attachment";
export type NametagIcon = "saved" | "thermometer" | NonNullable<Attachment["icon"]>;

export interface NametagField {
  key: NametagFieldKey;
  icon: NametagIcon;
  text: string;
}

type TaggedProps = Pick<LightProps, "presetName" | "beamMode" | "beamCct" | "attachment">;

// An empty list means the light shows no tag.
export function nametagFields(props: TaggedProps): NametagField[] {
  const fields: NametagField[] = [];
  const name = props.presetName === null ? "" : normalisePresetName(props.presetName);
  if (name !== "") fields.push({ key: "name", icon: "saved", text: name });
  if (props.beamMode !== "rgb") fields.push({ key: "temperature", icon: "thermometer", text: `${Math.round(props.beamCct)} K` });
  const attachment = attachmentOf(props.attachment);
  if (attachment.icon) fields.push({ key: "attachment", icon: attachment.icon, text: attachment.label });
  return fields;
}
