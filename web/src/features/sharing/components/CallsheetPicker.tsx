// A choice of one of the project's call sheets, by title, for the dashboard's forms.
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { useCallsheets } from "@/features/callsheets/data/useCallsheets";
import { UNTITLED_CALLSHEET } from "@/features/callsheets/model/callsheetRecord";
import { DashboardSpinner } from "./DashboardSection";

export function CallsheetPicker({
  projectId,
  chosen,
  onChosen,
  emptyText,
}: {
  projectId: string;
  chosen: string;
  onChosen: (id: string) => void;
  emptyText: string;
}) {
  const { callsheets, isLoading } = useCallsheets(projectId);
  if (isLoading) return <DashboardSpinner label="Loading callsheets" />;
  if (callsheets.length === 0) return <p style={{ margin: 0, fontSize: 12 }}>{emptyText}</p>;
  return (
    <label className="flex flex-col" style={{ gap: 4, fontSize: 12 }}>
      Callsheet
      <Select value={chosen} onValueChange={onChosen}>
        <SelectTrigger aria-label="Callsheet" style={{ height: 30 }}>
          <SelectValue placeholder="Choose a callsheet" />
        </SelectTrigger>
        <SelectContent>
          {callsheets.map((callsheet) => (
            <SelectItem key={callsheet.id} value={callsheet.id}>
              {callsheet.title?.trim() || UNTITLED_CALLSHEET}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
    </label>
  );
}
