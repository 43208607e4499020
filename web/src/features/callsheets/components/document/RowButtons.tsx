// The buttons of the sheet's editable tables: a row's delete button (shown on row hover) and the
// add button under a table. Neither click selects the block.
import { Icon } from "@/components/icons/Icon";

export function RowDeleteButton({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <td className="cs-col-actions">
      <button
        type="button"
        className="cs-row-delete"
        aria-label={label}
        onClick={(event) => {
          event.stopPropagation();
          onClick();
        }}
      >
        <Icon name="x" size="sm" />
      </button>
    </td>
  );
}

export function AddRowButton({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <button
      type="button"
      className="cs-add-row"
      onClick={(event) => {
        event.stopPropagation();
        onClick();
      }}
    >
      <Icon name="plus" size="sm" /> {label}
    </button>
  );
}
