export { Switch } from "./Switch";
