// The empty table row that stands in for a windowed table's rows above or below the view.
export function SpacerRow({ height, span }: { height: number; span: number }) {
  return height > 0 ? (
    <tr aria-hidden style={{ height }}>
      <td colSpan={span} className="p-0" />
    </tr>
  ) : null;
}
