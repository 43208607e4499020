// Builds the PDF export fixture page: a screenplay page that offers its PDF through the top bar's
// Share popover, on the page's own modules (from web/src) with web's packages and icons.
import { fixturePageConfig } from '../web/support/fixturePageConfig.mjs';

export default () => fixturePageConfig(import.meta.dirname, 'pdf-export', { icons: true });
