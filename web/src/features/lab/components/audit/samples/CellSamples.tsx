// The audit's table cells: the avatar primitive, then every cell with a value, empty, and a variant.
import type { CSSProperties, ReactNode } from "react";

import { Avatar } from "@/components/primitives/Avatar/Avatar";
import {
  ActionCell,
  BadgeCell,
  ChipCell,
  DateCell,
  EmptyCell,
  ImageCell,
  MultiChipCell,
  NumberCell,
  StatusCell,
  TextCell,
  ToggleCell,
  UserCell,
} from "@/components/table/cells";
import { SAMPLE_AVATAR } from "../../../model/auditSamples";
import { SAMPLE_THUMBNAIL } from "../../../model/tableSamples";
import { SampleRow } from "../SectionFrame";

const AVATARS: ReadonlyArray<readonly [string, number]> = [
  ["Alex Morgan", 16],
  ["Sam Blake", 20],
  ["Jordan Lee", 24],
  ["Riley Chen", 28],
  ["Casey Kim", 32],
  ["Drew Park", 40],
];

const NOTE: CSSProperties = { fontSize: 12, color: "var(--text-ter)" };
const HEAD: CSSProperties = {
  height: 32,
  fontSize: 11,
  fontWeight: 600,
  textTransform: "uppercase",
  color: "var(--text-ter)",
  textAlign: "left",
};
const ROW_LABEL: CSSProperties = { height: 40, fontSize: 11, fontWeight: 600, color: "var(--text-ter)" };
const noop = () => {};
const STATUS_PALETTES = { completed: "success", pending: "warning", failed: "danger" } as const;

const MATRIX: ReadonlyArray<readonly [string, ReactNode, ReactNode, ReactNode]> = [
  [
    "TextCell",
    <TextCell value="Late Bloomers" />,
    <TextCell value={null} />,
    <TextCell value="A very long title that will be truncated by the maxWidth prop" maxWidth={200} />,
  ],
  [
    "NumberCell",
    <NumberCell value={42500} format="currency" />,
    <NumberCell value={null} />,
    <span style={{ display: "flex" }}>
      <NumberCell value={14.5} format="weight" />
      <NumberCell value={3.2} format="power" />
      <NumberCell value={90} format="duration" />
    </span>,
  ],
  [
    "DateCell",
    <DateCell value="2026-05-15" />,
    <DateCell value={null} />,
    <span style={{ display: "flex" }}>
      <DateCell value="2026-04-20" format="relative" />
      <DateCell value="2026-05-15T09:30:00" format="datetime" />
    </span>,
  ],
  [
    "StatusCell",
    <StatusCell value="completed" />,
    <StatusCell value={null} />,
    <span style={{ display: "flex" }}>
      <StatusCell value="none" />
      <StatusCell value="in-progress" />
      <StatusCell value="completed" />
    </span>,
  ],
  [
    "ToggleCell",
    <ToggleCell value onToggle={noop} />,
    <ToggleCell value={null} />,
    <span style={{ display: "flex" }}>
      <ToggleCell value={false} palette="amber" />
      <ToggleCell value palette="olive" />
      <ToggleCell value palette="red" />
    </span>,
  ],
  [
    "BadgeCell",
    <BadgeCell value="completed" paletteByValue={STATUS_PALETTES} />,
    <BadgeCell value={null} />,
    <span style={{ display: "flex" }}>
      <BadgeCell value="pending" paletteByValue={STATUS_PALETTES} />
      <BadgeCell value="failed" paletteByValue={STATUS_PALETTES} solid />
      <BadgeCell value="scene-day" paletteByValue={{ "scene-day": "scene-day" }} />
    </span>,
  ],
  [
    "ChipCell",
    <ChipCell value="Action" tone="accent" />,
    <ChipCell value={null} />,
    <span style={{ display: "flex" }}>
      <ChipCell value="Documentary" toneByValue={{ Documentary: "scene-day" }} />
      <ChipCell value="Drama" toneByValue={{ Drama: "scene-dusk" }} />
      <ChipCell value="Night" toneByValue={{ Night: "scene-night" }} />
    </span>,
  ],
  [
    "MultiChipCell",
    <MultiChipCell value={["Director", "Writer"]} />,
    <MultiChipCell value={null} />,
    <MultiChipCell value={["Director", "Writer", "Producer", "Editor"]} maxVisible={2} />,
  ],
  [
    "ImageCell",
    <ImageCell src={SAMPLE_THUMBNAIL} alt="Shot thumbnail" width={64} />,
    <ImageCell src={null} />,
    <span style={{ display: "flex" }}>
      <ImageCell src={SAMPLE_THUMBNAIL} alt="Wider" width={48} height={48} />
      <ImageCell src={SAMPLE_THUMBNAIL} alt="No lightbox" enableLightbox={false} />
    </span>,
  ],
  [
    "UserCell",
    <UserCell value={{ id: "alex", name: "Alex Morgan" }} />,
    <UserCell value={null} />,
    <UserCell value={{ id: "sam", name: "Sam Blake", avatarUrl: SAMPLE_AVATAR }} role="Director of Photography" size={24} />,
  ],
  [
    "EmptyCell",
    <EmptyCell />,
    <EmptyCell />,
    <span style={{ display: "flex", width: 220 }}>
      <EmptyCell align="left" />
      <EmptyCell align="center" />
      <EmptyCell align="right" />
    </span>,
  ],
  [
    "ActionCell",
    <ActionCell
      actions={[
        { label: "Edit", onSelect: noop },
        { label: "Duplicate", onSelect: noop },
        { label: "Delete", destructive: true, onSelect: noop },
      ]}
    />,
    <span style={NOTE}>n/a: always renders trigger</span>,
    <ActionCell
      align="right"
      actions={[
        { label: "Edit", onSelect: noop },
        { label: "Delete", destructive: true, onSelect: noop },
      ]}
    />,
  ],
];

export function CellSamples() {
  return (
    <>
      <SampleRow label="Avatar primitive (used by UserCell)">
        {AVATARS.map(([name, size]) => (
          <Avatar key={name} id={name} name={name} size={size} />
        ))}
        <span style={NOTE}>sizes 16 / 20 / 24 / 28 / 32 / 40</span>
      </SampleRow>
      <SampleRow>
        <Avatar id="img" name="Image" avatarUrl={SAMPLE_AVATAR} size={28} />
        <Avatar id="colour" name="Custom Colour" color="var(--color-location-int-9)" size={28} />
        <Avatar id="single" name="?" size={28} />
        <span style={NOTE}>avatarUrl · custom color · single-char name</span>
      </SampleRow>
      <table style={{ fontSize: 13, borderCollapse: "collapse" }}>
        <thead>
          <tr>
            <th style={{ ...HEAD, width: 120 }}>Cell type</th>
            <th style={{ ...HEAD, width: 220 }}>Value</th>
            <th style={{ ...HEAD, width: 180 }}>Null / empty</th>
            <th style={{ ...HEAD, width: 240 }}>Variant / overflow</th>
          </tr>
        </thead>
        <tbody>
          {MATRIX.map(([name, value, empty, variant]) => (
            <tr key={name} style={{ borderTop: "1px solid var(--border-sub)" }}>
              <td style={ROW_LABEL}>{name}</td>
              <td>{value}</td>
              <td>{empty}</td>
              <td>{variant}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </>
  );
}
