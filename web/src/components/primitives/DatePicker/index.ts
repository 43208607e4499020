export { Calendar, CALENDAR_LOAD_FAILURE, type CalendarProps } from "./Calendar";
export type { DateRange } from "./calendarModel";
export { DatePicker, type DatePickerProps } from "./DatePicker";
export { DateRangePicker, type DateRangePickerProps } from "./DateRangePicker";
